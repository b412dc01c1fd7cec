/*
 * Answers questions about the room through one replaceable pointer, which starts at an object for
 * a player outside any room.
 */
#include "core/seams/online_status.h"

namespace {

class NeverOnline final : public OnlineStatus {
public:
    bool isConnected() const override { return false; }
    bool IsFighter() const override { return false; }
    bool IsMute() const override { return false; }
    // -1 fails OnlineStatus::IsFighterSlot, whereas 0 would pass as a fighter's slot.
    int PlayerNum() const override { return -1; }
    bool IsHaveRoom() const override { return false; }
};

constinit const NeverOnline neverOnline;
constinit const OnlineStatus* installed = &neverOnline;

}  // namespace

namespace Kordo {

const OnlineStatus& Online() { return *installed; }
// Only the address is kept, so `status` must outlive later Online() calls.
void InstallOnlineStatus(const OnlineStatus& status) { installed = &status; }

}  // namespace Kordo
