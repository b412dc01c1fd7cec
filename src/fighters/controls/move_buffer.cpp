/// The move that waits its turn: how it is stored, and when it may start.
#include "core/match_state.h"
#include "fighters/controls_script.h"
#include "fighters/fight_rules.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"

namespace {

/// Unless any move can be buffered, one that does not cancel another must start within this many frames.
constexpr int FreshFrames = 2;

// A move needs granted to start at all; ignoresConditions then spares it the check of its
// selfConditions in resolveMove.
struct Permission {
    bool granted = false;
    bool ignoresConditions = false;
};

/// Also tells `next` at which of its frames the link starts it.
Permission PermissionOfLinks(const MoveInfo& running, MoveInfo& next) {
    Permission permission;
    // Each link is looked at, so the permissions add up, and if several list the next move, the
    // last of them sets its startup frame.
    for (const FrameLink& link : running.frameLinks) {
        if (link.counterCancelable || link.IsUseRandomForChainMove) permission.granted = true;
        if (link.ignorePlayerConditions) permission.ignoresConditions = true;
        if (link.IsUseRandomForChainMove || !link.cancelable) continue;
        if (!MoveSetScript::searchMove(next.moveName, link.linkableMoves)) continue;
        permission.granted = true;
        // A link's frame 5 becomes 4. Frame 0 becomes -1, which MoveReader raises to 0 when it
        // sets the clock.
        next.state.overrideStartupFrame = link.nextMoveStartupFrame - 1;
    }
    return permission;
}

Permission PermissionToStart(const ControlsState& state) {
    const ExecutionBufferType bufferType = Rules().executionBufferType;
    if (bufferType == ExecutionBufferType::AnyMove) return {true};
    // storedMoveTime counts down from executionBufferTime. With a buffer of 10 frames at least 8
    // must be left, so the press may be 2 frames old at most.
    if (!state.currentMove) return {WholeFrames(state.storedMoveTime) >= Rules().executionBufferTime - FreshFrames};
    if (bufferType == ExecutionBufferType::NoBuffer) return {false};
    return PermissionOfLinks(*state.currentMove, *state.storedMove);
}

void AgeStoredMove(ControlsState& state) {
    if (state.storedMoveTime > 0) state.storedMoveTime -= Time::FixedStep();
    if (state.storedMoveTime > 0 || !state.storedMove) return;
    state.storedMoveTime = 0;
    if (Rules().executionBufferType != ExecutionBufferType::NoBuffer) state.storedMove = nullptr;
}

}  // namespace

void ControlsScript::StoreMove(Ref<MoveInfo> move) {
    state.storedMove = std::move(move);
    state.storedMoveTime = FramesToSeconds(Rules().executionBufferTime);
}

void ControlsScript::resolveMove() {
    if (Physics().state.freeze) return;
    AgeStoredMove(state);
    if (state.currentMove && !state.storedMove && !opControlsScript->state.isDead) {
        // This follow-up gets no storedMoveTime. If it cannot start in this call, AgeStoredMove
        // drops it in the next one, unless the type is NoBuffer, and GetNextMove is asked again.
        state.storedMove = MoveSet().GetNextMove(*state.currentMove);
    }

    const Ref<MoveInfo> move = state.storedMove;
    if (!move || (Kordo::IsGameEnd && !move->ignoreEndGameMove)) return;
    // UpdateLinks sets cancelable when a link opens. Until the flag is set, no stored move can cut
    // the running one short, whatever the buffer type.
    if (state.currentMove && !state.currentMove->state.cancelable) return;
    const Permission permission = PermissionToStart(state);
    if (!permission.granted) return;
    if (!permission.ignoresConditions && !MoveSet().ValidateMoveStances(move->selfConditions, *this)) return;

    // Asked before KillCurrentMove, which can itself set currentState to Down.
    const bool isGettingUp = MoveSet().IsStateStandUp();
    if (isGettingUp) testCharacterRotation(InstantTurn);
    KillCurrentMove();
    if (isGettingUp && (IsStunned() || state.stunTime > 0)) ReleaseStun(true);
    SetMove(move);
    state.storedMove = nullptr;
    state.storedMoveTime = 0;
}

bool ControlsScript::testMoveExecution(ButtonPress buttonPress, bool inputUp) {
    return testMoveExecution({&buttonPress, 1}, inputUp);
}

bool ControlsScript::testMoveExecution(std::span<const ButtonPress> buttonPresses, bool inputUp) {
    Ref<MoveInfo> move =
        MoveSet().GetMove({buttonPresses.begin(), buttonPresses.end()}, 0, state.currentMove.get(), inputUp);
    // A move that is found is stored, not started; resolveMove starts it.
    if (!move || !CheckCountLimit(*move)) return false;
    StoreMove(std::move(move));
    return true;
}

bool ControlsScript::CheckCountLimit(const MoveInfo& move) const {
    // A projectile stands in the way when its limit is on and its counter is below 1. A CountName
    // that has no counter does not.
    return std::none_of(move.projectiles.begin(), move.projectiles.end(), [this](const Projectile& projectile) {
        if (!projectile.EnableCountLimit) return false;
        const auto counter = state.DynamicCountSet.find(projectile.CountName);
        return counter != state.DynamicCountSet.end() && counter->second.CurrentCount < 1;
    });
}

bool ControlsScript::IsLife(const MoveInfo& move) const {
    // Moves without RestStun pass freely. The others need a guard on the feet, a stun on the feet
    // or in a straight jump, or a stun longer than the air standUpTime with life left.
    if (!move.RestStun) return true;
    const bool isOnFeet = state.currentState == PossibleStates::Stand || state.currentState == PossibleStates::Crouch;
    if (state.currentSubState == SubStates::Blocking && isOnFeet) return true;
    if (IsStunned() && (isOnFeet || state.currentState == PossibleStates::StraightJump)) return true;
    return state.stunTime > Rules().knockDownOptions.air.standUpTime && myInfo->state.currentLifePoints != 0;
}
