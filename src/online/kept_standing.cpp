/*
 * Hands a fighter the gauge and the rounds won that NetworkMgr keeps for its player, each only
 * once.
 */
#include "online/kept_standing.h"

#include "core/seams/watched_match.h"
#include "online/network_mgr.h"

namespace {

class RoomStanding final : public WatchedMatch {
public:
    bool TakeKeptStanding(int playerNum, float& gaugePoints, int& roundsWon) override {
        NetworkMgr& room = NetworkMgr::Ins();
        const bool isFirst = playerNum == 1;
        float& keptGauge = isFirst ? room.P1CurrentGaugePoints : room.P2CurrentGaugePoints;
        // The gauge doubles as the flag: 0 is a real value to hand over, and a negative one means
        // nothing is kept.
        if (keptGauge < 0) return false;
        gaugePoints = keptGauge;
        roundsWon = isFirst ? room.P1RoundsWon : room.P2RoundsWon;
        keptGauge = -1;
        return true;
    }
};

constinit RoomStanding standing;

}  // namespace

namespace Kordo {

WatchedMatch& RoomKeptStanding() { return standing; }

}  // namespace Kordo
