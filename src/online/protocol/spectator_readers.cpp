/*
 * Brings a spectator into a match that is already running and keeps them in step with it. A
 * fighter answers the request for stage info with the start message, the round, the current phase
 * and the inputs; the spectator's readers store these in NetworkMgr and drive the FluxCapacitor
 * from them. The start message sets IsGetStageInfo, and until then a spectator records a phase or
 * a rematch without following it.
 */
#include "core/battle_flow.h"
#include "core/scene_commands.h"
#include "core/sound.h"
#include "fighters/character_info.h"
#include "fighters/controls_script.h"
#include "netcode/flux_capacitor.h"
#include "online/lobby_access.h"
#include "online/network_mgr.h"
#include "online/online_operations.h"
#include "online/protocol/room_messages.h"
#include "online/protocol/room_readers.h"
#include "platform/scene/time.h"
#include "stage/script/stage_controller.h"

namespace SendRevMessage {
namespace {

/// Seconds. An answer can be large, so a spectator must not be able to make a fighter flood the room.
constexpr float MinAnswerInterval = 1;

NetworkMgr& Room() { return NetworkMgr::Ins(); }
FluxCapacitor& Loop() { return *Kordo::fluxCapacitor; }

bool IsInformedSpectator() { return !Room().IsFighter() && Room().IsGetStageInfo; }

// Keeps one time for each requesting actor. A refused request does not move that time: with
// requests every 0.4 seconds, those at 0.4 and 0.8 are refused and the one at 1.2 is answered.
bool MayAnswerNow() {
    const auto [last, isFirst] = Room().StageInfoAnswerTime.try_emplace(SendActorID, Time::Real());
    if (!isFirst && Time::Real() - last->second < MinAnswerInterval) return false;
    last->second = Time::Real();
    return true;
}

void FollowFightersToRematch() {
    FluxCapacitor& loop = Loop();
    // The battle is restarted only outside the menu scene and while no stage script runs. The
    // gauges and rounds below are reset in either case.
    if (!Kordo::IsInMenuScene() && !StageController::Instance().isRuningScript()) {
        StageController::Instance().Clear();
        Kordo::StopSounds();
        Kordo::RepeatBattle();
        loop.RestartOutsideFightPhases();
    }
    for (const int player : {1, 2}) {
        ControlsScript* fighter = Kordo::GetControlsScript(player);
        // The fighters may not exist yet, for example while the menu is still shown.
        if (!fighter || !fighter->myInfo) continue;
        fighter->myInfo->state.currentGaugePoints = 0;
        fighter->state.roundsWon = 0;
    }
    loop.FollowToBattleLoaded();
}

void QueueRunningPhase(NetPlayerState state) {
    Loop().CatchUpWithRunningPhase(state);
    // Only the two selection phases have a waiting notice on the room page; for later phases
    // catching up is enough.
    if (state != NetPlayerState::CharacterSelection && state != NetPlayerState::StageSelection) return;
    if (NetworkRoomScreen* page = RoomPage()) {
        NetworkScreen::PlaySelectAudio();
        page->ShowWaitPlayerSelect();
    }
}

}  // namespace

void _RevGetStageInfo(WireReader& reader) {
    const NetworkMgr& room = Room();
    // MayAnswerNow comes last because it records the time: an unsound message, or one that reaches
    // a non-fighter, must not use up the sender's interval.
    if (!reader.IsSound() || !NetworkMgr::IsFighterSlot(room.PlayerNum) || !MayAnswerNow()) return;
    const NetPlayerState phase = Loop().GetNowNetPlayerState();
    // This has to go out before the phase below, which the receiver would otherwise store but not
    // act on.
    if (room.PlayerNum == 0) SendStageInfoStart(SendActorID);
    const bool isStageSettled = Loop().GetLeadingPhase() > NetPlayerState::StageSelection;
    // Round and stage are sent only when a stage is chosen, -1 being none, and the leading phase
    // is past its selection.
    if (room.FightPlayerNum == 0 && room.SelectStageIndex != -1 && isStageSettled) {
        SendRoundWon(SendActorID);
        SendRunningStageInfo(SendActorID);
    }
    if (room.PlayerNum == 0) SendNowNetPlayerState(SendActorID);
    Loop().SendMyState(SendActorID);
    // From CastNewRound on there are inputs to send; before that the InputAll message goes out
    // with nothing added to it.
    if (phase >= NetPlayerState::CastNewRound) {
        DoInputSend(SendActorID);
    } else {
        NewSend(NetworkMessageType::InputAll);
        DoSend(SendActorID);
    }
}

void _RevStageInfoStart(WireReader& reader) {
    if (!reader.IsSound()) return;
    Room().P1CurrentGaugePoints = Room().P2CurrentGaugePoints = 0;
    Room().IsGetStageInfo = true;
}

void _RevRoundWon(WireReader& reader) {
    // Braces evaluate their elements from left to right, so the first byte of each pair belongs to
    // player one.
    const std::array wins{reader.U8(), reader.U8()};
    const std::array roundsWon{reader.U8(), reader.U8()};
    const std::array gauges{reader.U8(), reader.U8()};
    const int round = reader.U8();
    // The round's number has no such bound, since a draw can be played again.
    if (!reader.IsSound() || std::max(roundsWon[0], roundsWon[1]) > MaxTotalRounds) return;
    // An earlier round that is still queued cannot be played from these values.
    Loop().DropQueuedRoundCasts();
    NetworkMgr& room = Room();
    room.PlayerWinNum = wins;
    room.P1RoundsWon = roundsWon[0];
    room.P2RoundsWon = roundsWon[1];
    room.P1CurrentGaugePoints = static_cast<float>(gauges[0]);
    room.P2CurrentGaugePoints = static_cast<float>(gauges[1]);
    room.currentRound = round;
}

void _RevNowNetPlayerState(WireReader& reader) {
    const std::optional<NetPlayerState> state = EnumFromInt<NetPlayerState>(reader.U8());
    if (!reader.IsSound() || !state) return;
    // Stored for every receiver, fighters included; only an informed spectator goes on to act on
    // it.
    Room().MainNowNetPlayerState = *state;
    if (!IsInformedSpectator()) return;
    if (state != NetPlayerState::Room) return QueueRunningPhase(*state);
    if (!Kordo::IsInMenuScene()) return;
    Loop().LeaveOnlineMatch();
}

void _RevRepeatBattle(WireReader& reader) {
    // Only the message from player number 0 carries the win counters, so nothing may be read from
    // the other player's.
    if (SendPlayerNum == 0) {
        const std::array winCounters{reader.U8(), reader.U8()};
        if (!reader.IsSound()) return;
        Kordo::p1WinCounter = winCounters[0];
        Kordo::p2WinCounter = winCounters[1];
        NetworkMgr& room = Room();
        room.P1RoundsWon = room.P2RoundsWon = 0;
        room.P1CurrentGaugePoints = room.P2CurrentGaugePoints = 0;
        if (!IsInformedSpectator()) return;
        if (Kordo::isConnected()) FollowFightersToRematch();
    }
    if (reader.IsSound()) Loop().ClearWaitingInputs(SendPlayerNum);
}

}  // namespace SendRevMessage
