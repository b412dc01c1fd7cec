/*
 * Steps one simulated frame of a fight. ApplyInputs turns the buffered inputs of both players into
 * tables, offers them to the kept room, then runs camera, delayed actions and fighters, and ends
 * with the screens. StepFighters holds the fixed order within the fight: projectiles, move sets,
 * fighters, buffs, hits, movement, stun. The random generator is reseeded from the frame number
 * ahead of several of these steps, so a frame that is played again with the same inputs draws the
 * same numbers. Where an input is missing, InputOrStandIn supplies a substitute.
 */
#include "core/battle_flow.h"
#include "core/delayed_actions.h"
#include "core/players.h"
#include "core/seams/online_status.h"
#include "core/subsystems.h"
#include "fighters/buffs/buff_manager.h"
#include "fighters/camera_script.h"
#include "fighters/controls_script.h"
#include "fighters/move_set_script.h"
#include "fighters/projectiles/projectile_move_script.h"
#include "input/kordo_controller.h"
#include "moves/animation/dynamic_bone.h"
#include "netcode/flux_capacitor.h"
#include "netcode/flux_extensions.h"
#include "netcode/loop/online_round.h"
#include "netcode/protocol/send_rev_message.h"
#include "netcode/rollback/rollback_mgr.h"
#include "netcode/room_link.h"
#include "platform/math/random.h"
#include "platform/scene/time.h"
#include "stage/script/stage_controller.h"

namespace {

/// Comes before each step of a frame, so that its draws don't depend on how many the earlier steps made.
void Reseed(std::int64_t frame) { Random::Fight().Seed(static_cast<std::uint64_t>(frame)); }

// StepFighters dereferences both fighters without a check of its own, so this has to hold before
// it is called.
bool AreFightersReady() {
    const ControlsScript* first = Kordo::p1ControlsScript;
    const ControlsScript* second = Kordo::p2ControlsScript;
    return first && second && first->opponent && second->opponent;
}

void TurnFighters(ControlsScript& first, ControlsScript& second) {
    first.validateRotation();
    second.validateRotation();
}

/// Hits resolve only after both have moved, so neither side gains from going first. Throws come before strikes.
void ResolveQueuedHits(ControlsScript& first, ControlsScript& second) {
    // A tie leaves the first fighter in the lead: 3 against 3 starts with first, 3 against 5 with
    // second.
    const bool secondLeads = second.HitAction_SortNo > first.HitAction_SortNo;
    (secondLeads ? second : first).ChkHitAction();
    (secondLeads ? first : second).ChkHitAction();
}

// The calls are interleaved, not grouped by fighter: each Update3 directly follows the other
// fighter's Update2. Second therefore runs Update3 before its own Update2, and first runs it last.
// Another order changes what each call finds on the other side.
void MoveFighters(ControlsScript& first, ControlsScript& second) {
    first.Update2();
    second.Update3();
    second.Update2();
    first.Update3();
}

// Works on a copy, so the caller's tables keep the real inputs. A selected option stays in the
// copy.
FrameTables Released(FrameTables tables) {
    tables.previous.Release();
    tables.current.Release();
    return tables;
}

}  // namespace

// UpdateGUI runs even while paused. It is skipped when the kept room takes the frame, when a
// delayed action restarts the fight, or when player 1's buffer is empty after those actions.
void FluxCapacitor::ApplyInputs(std::int64_t currentFrame) {
    NowApplyFrame = currentFrame;
    FrameTables& player1 = frameTables[0];
    FrameTables& player2 = frameTables[1];
    GetFrameInputs(1, currentFrame, player1);
    GetFrameInputs(2, currentFrame, player2);
    if (!IsFake) RecordFrame(currentFrame);
    CheckIntroSkip(currentFrame);
    Reseed(currentFrame);

    // The room is asked before the pause check. When it returns true the frame is finished: no
    // camera, delayed action, fighter or screen is stepped.
    if (Kordo::Online().IsHaveRoom() &&
        Kordo::Room().DoKeptRoomFixedUpdate(player1.previous, player1.current, player2.previous, player2.current)) {
        return;
    }

    if (!Kordo::isPaused()) {
        // Comes ahead of the camera, the delayed actions and the fighters, so that what is
        // remembered precedes their changes.
        if (AreFightersReady() && !Kordo::p1ControlsScript->state.firstStepDone) OnlineRound::RememberBattleStart();
        if (Kordo::cameraScript) Kordo::cameraScript->DoFixedUpdate();
        Reseed(currentFrame);
        // A delayed action can restart the fight. The tables above were read before that, so a
        // changed count ends the frame here. The fighters are checked again afterwards for the
        // same reason: the earlier answer may no longer hold.
        const int restartsBefore = restartCount;
        ExecuteSynchronizedDelayedActions();
        if (restartCount != restartsBefore || PlayerManager.player1.inputBuffer.IsEmpty()) return;
        if (AreFightersReady()) StepFighters(currentFrame);
    }
    UpdateGUI(player1, player2);
}

void FluxCapacitor::StepFighters(std::int64_t frame) {
    // Between online rounds the peer's inputs are not known. Were the local ones obeyed, the gauge or stance that they
    // gain would reach the next round on one side only.
    std::optional<std::array<FrameTables, FluxPlayerManager::NumberOfPlayers>> atRest;
    if (Kordo::IsGameEnd && IsNetworkGame()) atRest = {Released(frameTables[0]), Released(frameTables[1])};
    // Binds to the released copies or to the live tables without changing the latter. UpdateGUI,
    // which gets frameTables itself, still sees the real inputs after the end of the game.
    const auto& [inputs1, inputs2] = atRest ? *atRest : frameTables;
    ControlsScript& first = *Kordo::p1ControlsScript;
    ControlsScript& second = *Kordo::p2ControlsScript;

    Reseed(frame);
    UpdatePlayerMoveScript(1);
    Reseed(frame);
    UpdatePlayerMoveScript(2);
    // Both move sets wait until the projectiles of both sides have stepped.
    UpdatePlayerMoveSet(1);
    UpdatePlayerMoveSet(2);
    TurnFighters(first, second);

    Reseed(frame);
    UpdatePlayer(1, inputs1.previous, inputs1.current, FrameTime(1, frame));
    Reseed(frame);
    UpdatePlayer(2, inputs2.previous, inputs2.current, FrameTime(2, frame));
    Reseed(frame);
    if (BuffManager* buffs = Kordo::GetBuffManager()) buffs->DoFixedUpdate();

    ResolveQueuedHits(first, second);
    // Turned a second time, because the fighters' own updates and the resolved hits have run since
    // the first.
    TurnFighters(first, second);
    MoveFighters(first, second);
    first.DoFixedStun(inputs1.previous, inputs1.current);
    second.DoFixedStun(inputs2.previous, inputs2.current);

    StepSecondaryBones(frame);
    ChkPlayerDead();
    UpdateTimer();
    // Raised last, after the timer. Unlike the secondary bones it has no guard against repetition,
    // so listeners hear a replayed frame again.
    fightFrames.Raise(frame);
}

void FluxCapacitor::CheckIntroSkip(std::int64_t frame) {
    StageController& stage = StageController::Instance();
    if (!stage.isRuningScript()) return;
    // An exact comparison, not a test for one bit: Start together with another button doesn't
    // count. A frame without a buffered input is judged as a default FrameInput.
    const auto pressesStartAlone = [&](int player) {
        return PlayerManager.TryGetInput(player, frame).value_or(FrameInput()).buttons == NetworkButtonPress::Start;
    };
    if (pressesStartAlone(1) || pressesStartAlone(2)) {
        IsSkipIntro = true;
        if (IsNetworkGame()) SendRevMessage::SendSkipIntro();
    }
    // The flag can also come from the spectator's code without any press here. It stays set, and
    // the skip waits until player 1's fighter exists.
    if (IsSkipIntro && Kordo::p1ControlsScript) stage.DoSkipIntro();
}

// Steps the bones once for each new highest frame. After frame 120, a replay of 115 to 120 leaves
// them alone, and 121 moves them again.
void FluxCapacitor::StepSecondaryBones(std::int64_t frame) {
    if (frame <= MaxApplyFrame) return;
    MaxApplyFrame = frame;
    std::vector<Handle<DynamicBone>>& bones = Kordo::DynamicBoneList;
    // Handles whose bone is gone are removed first, because the loop dereferences every entry.
    std::erase_if(bones, [](const Handle<DynamicBone>& bone) { return !bone; });
    for (auto bone = bones.rbegin(); bone != bones.rend(); ++bone) (*bone)->DoFixedUpdate();
}

// Prefers the time stored with the player's own input, then the other player's for the same frame.
// The local clock is the last resort, since its value isn't tied to the frame.
float FluxCapacitor::FrameTime(int player, std::int64_t frame) const {
    const int other = player == 1 ? 2 : 1;
    if (const std::optional<FrameInput> input = PlayerManager.TryGetInput(player, frame)) return input->time;
    if (const std::optional<FrameInput> input = PlayerManager.TryGetInput(other, frame)) return input->time;
    return Time::Now();
}

// Fills previous from the frame before and current from this one. Without a player or a controller
// the tables are emptied, so nothing from an earlier frame lingers.
void FluxCapacitor::GetFrameInputs(int player, std::int64_t frame, FrameTables& tables) const {
    const FluxPlayer* found = PlayerManager.GetPlayer(player);
    const KordoController* controller = found ? found->inputController() : nullptr;
    if (!controller) {
        tables = {};
        return;
    }
    const std::optional<std::int8_t> previousOption =
        FluxExtensions::GetInputEvents(controller->inputReferences, InputOrStandIn(*found, frame - 1), tables.previous);
    const std::optional<std::int8_t> option =
        FluxExtensions::GetInputEvents(controller->inputReferences, InputOrStandIn(*found, frame), tables.current);
    // An option is reported only in the frame where it changes: none then 2 gives 2, while 2 then
    // 2 gives nothing.
    tables.selectedOption = option == previousOption ? std::nullopt : option;
}

FrameInput FluxCapacitor::InputOrStandIn(const FluxPlayer& player, std::int64_t frame) const {
    const FluxPlayerInputBuffer& buffer = player.inputBuffer;
    if (const std::optional<FrameInput> input = buffer.TryGetInput(frame)) return *input;
    // Frame 0 asks for frame -1 as its predecessor, and gets a default input.
    if (frame < 0) return {};

    const RollbackMgr& rollback = RollbackMgr::Ins();
    const bool isPredicting = IsUseRollback && rollback.IsUse;
    // During rollback a missing remote input is predicted from the frame before PlayFrame: with
    // PlayFrame at 50, from 49. In other cases the newest buffered input is the candidate.
    const std::int64_t lastKnown =
        isPredicting && player.isRemotePlayer() ? rollback.PlayFrame - 1 : buffer.LastFrame();
    const std::optional<FrameInput> standIn = buffer.TryGetInput(lastKnown);
    // Without prediction the candidate is repeated only if ChkTryInput accepts it. A refused or
    // absent candidate becomes a default input.
    return standIn && (isPredicting || ChkTryInput(player.player, *standIn)) ? *standIn : FrameInput();
}

// Accepts only inputs that continue what the fighter is already doing: a negative vertical axis
// while crouching, or a vertical axis of 0 while walking. A walking fighter with -1 is refused.
bool FluxCapacitor::ChkTryInput(int player, const FrameInput& frameInput) const {
    const ControlsScript* fighter = Kordo::GetControlsScript(player);
    if (!fighter) return false;
    if (fighter->state.currentState == PossibleStates::Crouch && frameInput.verticalAxisRaw < 0) return true;
    const SubStates subState = fighter->state.currentSubState;
    return (subState == SubStates::MovingForward || subState == SubStates::MovingBack) &&
           frameInput.verticalAxisRaw == 0;
}

void FluxCapacitor::ExecuteSynchronizedDelayedActions() { Kordo::CountDownSynchronizedActions(); }

void FluxCapacitor::ClearDelayedSynchronizedActions() { Kordo::ClearSynchronizedAction(); }

void FluxCapacitor::UpdatePlayerMoveScript(int player) {
    ControlsScript* fighter = Kordo::GetControlsScript(player);
    if (!fighter) return;
    // Clears out finished projectiles before the step. One that is added during the loop below is
    // stepped in this same frame, because the size is read again on each pass.
    std::erase_if(fighter->projectiles, [](const Handle<ProjectileMoveScript>& projectile) {
        return !projectile || projectile->IsDestroyed() || !projectile->Object().IsActive();
    });
    // By index, because a projectile's step can add to the list.
    for (std::size_t i = 0; i < fighter->projectiles.size(); ++i) {
        if (ProjectileMoveScript* projectile = fighter->projectiles[i]) projectile->DoFixedUpdate();
    }
}

void FluxCapacitor::UpdatePlayerMoveSet(int player) {
    const ControlsScript* fighter = Kordo::GetControlsScript(player);
    if (fighter && fighter->myMoveSetScript) fighter->MoveSet().DoFixedUpdate();
}

void FluxCapacitor::UpdatePlayer(int player, const InputTable& previous, const InputTable& current, float time) {
    if (ControlsScript* fighter = Kordo::GetControlsScript(player)) fighter->DoFixedUpdate(previous, current, time);
}

// Works once for each time the flag is set. Each spawned projectile's scene object is put back at
// the position held in the projectile's state.
void FluxCapacitor::ChkTryMode() {
    if (!IsTryMode) return;
    IsTryMode = false;
    for (SceneObject* object : SpawnedObjects::AllObjStack) {
        const auto* projectile = object ? object->Get<ProjectileMoveScript>() : nullptr;
        if (projectile) object->SetPosition(projectile->state._TPosition);
    }
}
