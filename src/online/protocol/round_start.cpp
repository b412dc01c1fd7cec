/*
 * Carries the values a round begins with between the live fighters and the shared room state in
 * NetworkMgr. The sending side copies rounds won, gauges and round number into the room and then
 * sends from there; the spectator's side goes the other way, from the room into its own fighters.
 * Both do nothing until the two fighters exist.
 */
#include "online/protocol/round_start.h"

#include "core/battle_flow.h"
#include "core/config.h"
#include "fighters/character_info.h"
#include "fighters/controls_script.h"
#include "netcode/loop/online_round.h"
#include "online/network_mgr.h"
#include "online/protocol/room_messages.h"

namespace OnlineRound {
namespace {

bool AreFightersThere() { return Kordo::p1ControlsScript && Kordo::p2ControlsScript; }

// Slots count from 0 and players from 1, so slot 0 reads player 1.
CharacterInfo::State& LiveValues(int slot) { return Kordo::GetControlsScript(slot + 1)->myInfo->state; }

}  // namespace

void TellSpectators() {
    if (!AreFightersThere()) return;
    NetworkMgr& room = NetworkMgr::Ins();
    room.P1RoundsWon = Kordo::p1ControlsScript->state.roundsWon;
    room.P2RoundsWon = Kordo::p2ControlsScript->state.roundsWon;
    room.P1CurrentGaugePoints = SendableGauge(LiveValues(0).currentGaugePoints);
    room.P2CurrentGaugePoints = SendableGauge(LiveValues(1).currentGaugePoints);
    room.currentRound = Kordo::config->currentRound;
    SendRevMessage::SendRoundWon(SendTarget::Spectators);

    // A spectator who skips a round, or came into the last battle after a change of stance, cannot know them otherwise.
    const std::array stances{static_cast<int>(LiveValues(0).currentCombatStance),
                             static_cast<int>(LiveValues(1).currentCombatStance)};
    // Once a stance has differed from the selected one, RoundStance stays set and each later round
    // sends it, even after a change back, since spectators still hold the differing stance.
    if (!room.RoundStance && stances == room.PlayerSelectStance) return;
    room.RoundStance = stances;
    SendRevMessage::SendRunningStageInfo(SendTarget::Spectators);
}

void AdoptFightersStart() {
    if (!AreFightersThere()) return;
    const NetworkMgr& room = NetworkMgr::Ins();
    const std::array gauges{room.P1CurrentGaugePoints, room.P2CurrentGaugePoints};
    for (const int slot : {0, 1}) {
        // A negative gauge leaves the fighter's own value alone; 0 is taken over.
        if (gauges[slot] >= 0) LiveValues(slot).currentGaugePoints = gauges[slot];
        const std::optional<CombatStances> stance = EnumFromInt<CombatStances>(room.PlayerSelectStance[slot]);
        if (stance) LiveValues(slot).currentCombatStance = *stance;
    }
}

}  // namespace OnlineRound
