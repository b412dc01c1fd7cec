/*
 * Advances the game by one frame per fixed update: received messages first, then a replay, online
 * or offline step that supplies inputs and reports how to end. The buffers and Kordo::currentFrame
 * must move together, so DoFixedUpdate alone trims and advances after a step. Applying a frame can
 * restart the count through InitCurrentFrame; the offline and online steps detect this by
 * comparing restartCount and then hold.
 */
#include "netcode/flux_capacitor.h"

#include "core/config.h"
#include "core/game_time.h"
#include "core/match_state.h"
#include "core/online_status.h"
#include "core/players.h"
#include "core/scene_commands.h"
#include "foundation/debug/frame_rate.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "netcode/room_link.h"
#include "platform/base/lists.h"

namespace {

constexpr int MaxStepsWithoutFight = 100;

}  // namespace

FluxCapacitor::FluxCapacitor(std::int64_t currentFrame) { Initialize(currentFrame); }

void FluxCapacitor::Initialize(std::int64_t /*currentFrame*/) {
    if (IsHasRecord) RecInputFrame.ClearRec();
    FConfirmedInputBuffer.clear();
    // Sets the bound of both buffers; the ClearAll calls of a later InitCurrentFrame keep it.
    PlayerManager.Initialize(0, MaxBufferedFrames);
    MyNetPlayerState = {};
    InitCurrentFrame();
}

void FluxCapacitor::InitCurrentFrame() {
    // The buffers and the counter return to 0 together. A buffer still starting at frame 200 would
    // refuse an input for frame 0.
    playFrame = 0;
    PlayerManager.player1.inputBuffer.ClearAll(0);
    PlayerManager.player2.inputBuffer.ClearAll(0);
    Kordo::currentFrame = 0;
    MaxApplyFrame = -1;
    IsStopRealInput = false;
    ++restartCount;
}

bool FluxCapacitor::IsNetworkGame() const { return Kordo::Online().isConnected(); }

void FluxCapacitor::DoFixedUpdate() {
    if (IsStopAllUpdate || Kordo::IsChangeScene) return;
    // Noted before anything that can end the connection. If the state differs after the messages,
    // the step is dropped, so a step begun online does not go on as an offline one.
    FPreIsNetworkGame = IsNetworkGame();
    CheckAbandonedNetworkGame();

    // A message can commit a phase and so restart the counter: the step's frame is read after them.
    if (!IsPlayRecording && Kordo::Room().isConnecting()) ProcessReceivedNetworkMessages();
    if (FPreIsNetworkGame != IsNetworkGame()) return;

    // A local copy that StepOnline receives by reference and may change; the counter goes on from
    // the value it leaves.
    std::int64_t frame = Kordo::currentFrame;
    const StepEnd end = IsPlayRecording     ? StepReplay(frame)
                        : FPreIsNetworkGame ? StepOnline(frame)
                                            : StepOffline(frame);
    // Hold leaves the buffers and the counter as they are, so the next update starts from the
    // current count, including a count just restarted at 0.
    if (end == StepEnd::Hold) return;
    if (end == StepEnd::TrimAndAdvance) {
        // The last entry stays, since the next offline ReadInputs takes its time stamp from it.
        PlayerManager.player1.inputBuffer.ClearNextInput();
        PlayerManager.player2.inputBuffer.ClearNextInput();
    }
    if (FPSCounter::Ins) FPSCounter::Ins->DoUpdate();
    Kordo::currentFrame = frame + 1;
}

void FluxCapacitor::CheckAbandonedNetworkGame() {
    if (Kordo::gameMode != GameMode::NetworkGame || Kordo::IsInMenuScene()) return;
    // One attended check sets the count back to 0. With the limit of 100, the room is left at the
    // 101st unattended check in a row.
    ChkNetworkGameCount = Kordo::Room().IsNetworkGameAttended() ? 0 : ChkNetworkGameCount + 1;
    if (ChkNetworkGameCount > MaxStepsWithoutFight) Kordo::Room().LeaveAbandonedNetworkGame();
}

FluxCapacitor::StepEnd FluxCapacitor::StepOffline(std::int64_t frame) {
    IsUseRollback = false;
    if (Kordo::IsLockInput) {
        // Locked input still stores an empty input for both players, so the frame has entries to
        // apply and the count goes on.
        ReadNullInput(1, frame);
        ReadNullInput(2, frame);
    } else {
        ReadInputs(frame);
    }
    const int restartsBefore = restartCount;
    ApplyInputs(frame);
    // After a restart during frame 240, advancing would write 241 over the new 0 and trimming
    // would touch buffers that were just cleared.
    return restartCount == restartsBefore ? StepEnd::TrimAndAdvance : StepEnd::Hold;
}

FluxCapacitor::StepEnd FluxCapacitor::StepOnline(std::int64_t& frame) {
    if (Kordo::isPaused()) return StepPausedOnline();
    const int restartsBefore = restartCount;
    const StepEnd end = !Kordo::Online().IsFighter() ? StepSpectator(frame)
                        : IsNotWaitInput             ? StepFighterBetweenRounds(frame)
                                                     : StepFighterInRound(frame);
    return restartCount == restartsBefore ? end : StepEnd::Hold;
}

/// A frame applied now would use up its inputs without moving the fight, so only the screens go on.
FluxCapacitor::StepEnd FluxCapacitor::StepPausedOnline() {
    for (const int player : {1, 2}) {
        const KordoController& controller = *Kordo::GetController(player);
        frameTables[player - 1] = {controller.previousInputs(), controller.inputs()};
    }
    UpdateGUI(frameTables[0], frameTables[1]);
    return StepEnd::Hold;
}

FluxCapacitor::StepEnd FluxCapacitor::StepFighterBetweenRounds(std::int64_t frame) {
    ReadInputs(frame);
    // ReadInputs fills local players only. The empty input takes the remote player's place, so
    // this step does not wait for the peer.
    ReadNullInput(Kordo::GetRemotePlayer(), frame);
    ApplyInputs(frame);
    return StepEnd::TrimAndAdvance;
}

void FluxCapacitor::RequestOptionSelection(int player, std::int8_t option) {
    // Player 1 has index 0, and numbers without a slot are ignored. A new request replaces one
    // still pending.
    if (HasIndex(selectedOptions, player - 1)) selectedOptions[player - 1] = option;
}

void FluxCapacitor::ReadInputs(std::int64_t frame) {
    for (const int player : {1, 2}) {
        std::optional<std::int8_t>& option = selectedOptions[player - 1];
        // The option is cleared only once it is stored. If the buffer is full it stays pending and
        // goes out with a later frame.
        if (PlayerManager.IsLocalCharacter(player) && PlayerManager.ReadInputs(player, frame, option)) option.reset();
    }
}

void FluxCapacitor::ReadNullInput(int player, std::int64_t frame) {
    PlayerManager.TrySetConfirmedInput(player, frame, FrameInput());
}

void FluxCapacitor::UpdateInputController() {
    for (const FluxPlayer* player : {&PlayerManager.player1, &PlayerManager.player2}) {
        KordoController* controller = player->inputController();
        if (controller && player->isLocalPlayer()) controller->DoFixedUpdate();
    }
}
