/// Turns one step's inputs into walking, jumping, crouching, readiness to guard, and requests for moves.
#include "core/delayed_actions.h"
#include "fighters/controls_script.h"
#include "fighters/fight_rules.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"
#include "input/input_table.h"

namespace {

/// One step's reading. Each Read function gives true once the input has asked for a move, which ends the reading.
class InputTranslator {
public:
    InputTranslator(ControlsScript& fighter, const InputTable& previous, const InputTable& current)
        : fighter(fighter), previous(previous), current(current) {}

    // The diagonal goes first because the axis readers ask IsOnDiagonal, which looks at what
    // ReadDiagonal left in BevelButtonPress. After that the inputs are read in table order, and
    // the first one that stores a move ends the step, so the inputs behind it are not read until
    // the next one.
    bool Translate() {
        if (ReadDiagonal()) return true;
        state.AxisHeldDownButton = NoDirection;
        for (const auto& [input, events] : current) {
            const bool asked = input->IsAxis() ? ReadAxis(*input, events.axisRaw) : ReadButton(*input, events.button);
            if (asked) return true;
        }
        return false;
    }

private:
    // Directions

    ButtonPress DirectionOf(const InputReferences& axis, float value) const {
        // The value must not be zero, since zero would count as Down or as one of the two sides.
        // Both callers drop zero first.
        if (axis.inputType == InputType::VerticalAxis) return value > 0 ? ButtonPress::Up : ButtonPress::Down;
        // Back and Foward depend on where the opponent stands. With the fighter at x = 2 and the
        // opponent at x = -1, a value of 1 points away and gives Back, while -1 gives Foward.
        const bool onTheRight = fighter.opponent->Position().x < fighter.TPosition().x;
        return (value > 0) == onTheRight ? ButtonPress::Back : ButtonPress::Foward;
    }

    ButtonPress HeldDiagonal() const {
        ButtonPress horizontal = NoDirection;
        ButtonPress vertical = NoDirection;
        for (const auto& [input, events] : current) {
            if (!input->IsAxis() || events.axisRaw == 0) continue;
            (input->inputType == InputType::VerticalAxis ? vertical : horizontal) = DirectionOf(*input, events.axisRaw);
        }
        return ControlsScript::CombinButtonPress(horizontal, vertical);
    }

    bool ReadDiagonal() {
        const ButtonPress diagonal = HeldDiagonal();
        // Work is done on a change alone: a diagonal that is entered, left or swapped for another.
        if (diagonal == state.BevelButtonPress) return false;
        const bool isHeld = diagonal != NoDirection;
        if (isHeld && moveSet.state.time - moveSet.state.lastTimePress > fighter.myInfo->executionTiming) {
            RecordHeldDirection();
        }
        // What is left of a diagonal counts as a new press.
        if (state.BevelButtonPress != NoDirection) {
            // With heldDown at zero, ReadAxis takes the direction that remains as a first press
            // later in this step. DownForward followed by Foward alone can so ask for the move on
            // Foward. An axis that was let go no longer passes the heldDown test there, so it asks
            // for no release move.
            for (const auto& [input, events] : current) {
                if (input->IsAxis()) input->heldDown = 0;
            }
        }
        const bool asked = isHeld && fighter.testMoveExecution(diagonal, false);
        // Noted even when a move was found, as otherwise the same diagonal would ask again on the
        // next step.
        state.BevelButtonPress = diagonal;
        return asked;
    }

    /// A direction that was held for long has left the sequence, yet is where the motion starts.
    void RecordHeldDirection() {
        for (const auto& [input, events] : current) {
            // heldDown still has the value from the step before, because the axes are read after
            // the diagonal. An axis pressed from rest in this very step has 0 here and is passed
            // over.
            if (!input->IsAxis() || input->heldDown <= 0) continue;
            moveSet.ChkAddLastButtonPresses(input->engineRelatedButton, false, false, 0);
            return;
        }
    }

    bool ReadAxis(InputReferences& axis, float value) {
        const ButtonPress lastDirection = axis.engineRelatedButton;
        const bool isHorizontal = axis.inputType == InputType::HorizontalAxis;
        // An axis at rest keeps its last direction, so after Down this holds on each neutral step.
        // A crouch that cannot end at once, for instance during a hit, ends on a later one.
        if ((lastDirection == ButtonPress::Down && value >= 0) || (lastDirection == ButtonPress::Up && value <= 0)) {
            RiseFromCrouch();
        }
        if (value != 0) {
            state.ButtonHoldDown[lastDirection].Hold(moveSet.state.time, step, fighter.myInfo->executionTiming);
        }
        if (isHorizontal && (lastDirection == ButtonPress::Foward || value == 0)) DropHeldBackGuard();
        if (value == 0 && axis.heldDown > 0 && ReadRelease(axis)) return true;
        // A flick to the opposite direction can pass the centre between two steps. It is a new press all the same.
        if (value * previous.Get(&axis).axisRaw < 0) axis.heldDown = 0;
        if (axis.heldDown == 0) axis.activeIcon = value > 0 ? axis.inputViewerIcon1 : axis.inputViewerIcon2;
        if (value == 0) return false;

        // The gap has to enter the sequence ahead of the press, so it is recorded before the tests
        // below look for a move.
        RecordGap();
        // Worked out on each step with a value, because Back and Foward trade places when the
        // fighters change sides.
        axis.engineRelatedButton = DirectionOf(axis, value);
        const bool asked = isHorizontal ? ReadHorizontal(axis, value) : value > 0 ? ReadUp(axis) : ReadDown(axis);
        return asked || ReadButtonsOnDirection(axis.engineRelatedButton);
    }

    void RiseFromCrouch() {
        if (physics.IsGrounded() && !fighter.HitBoxes().state.isHit && !fighter.IsStunned() &&
            state.currentState == PossibleStates::Crouch) {
            state.currentState = PossibleStates::Stand;
        }
    }

    void DropHeldBackGuard() {
        if (fighter.IsCPU || guard.blockType != BlockType::HoldBack) return;
        state.potentialBlock = false;
        state.isBlocking = false;
    }

    bool IsOnDiagonal() const { return state.BevelButtonPress != NoDirection; }

    /// A direction on its own can be a move, on the step in which it is pressed.
    bool AsksForMove(const InputReferences& axis, bool isNewPress) {
        // The order matters: testMoveExecution stores the move that it finds, so it must not run
        // for a direction that is merely held. On a diagonal, ReadDiagonal has already asked for
        // the combined direction.
        return isNewPress && !IsOnDiagonal() && fighter.testMoveExecution(axis.engineRelatedButton, false);
    }

    void NoteSingleDirection(ButtonPress direction) {
        if (!IsOnDiagonal()) state.AxisHeldDownButton = direction;
    }

    bool ReadHorizontal(InputReferences& axis, float value) {
        const ButtonPress direction = axis.engineRelatedButton;
        const bool isNewPress = axis.heldDown == 0;
        axis.heldDown += step;
        if (AsksForMove(axis, isNewPress)) return true;
        NoteSingleDirection(direction);

        if (state.currentState == PossibleStates::Stand && IsFree() && !physics.state.isLanding && moves.moveEnabled) {
            // The first argument is relative to the facing. On the left mirror is -1, so a value
            // of 1 gives 1. On the right mirror is 1, so the same value gives -1. Walking towards
            // the faced side is 1 in both cases.
            physics.Move(value > 0 ? -state.mirror : state.mirror, value);
        }
        const bool isBack = direction == ButtonPress::Back;
        if (isBack && guard.blockType == BlockType::HoldBack && !physics.state.isTakingOff && moves.blockEnabled) {
            state.potentialBlock = true;
        }
        // Back is matched with TapBack and forward with TapForward. An open window turns away
        // another tap until potentialParry is back at 0, unless easyParry lets a new tap start it
        // afresh.
        const bool isParryTap = guard.parryType == (isBack ? ParryType::TapBack : ParryType::TapForward);
        if (isParryTap && isNewPress && (state.potentialParry == 0 || guard.easyParry)) OpenParryWindow();
        return false;
    }

    bool ReadUp(InputReferences& axis) {
        if (!physics.state.isTakingOff && !physics.state.isLanding) {
            const PhysicsData& body = fighter.myInfo->physics;
            const bool isNewPress = axis.heldDown == 0;
            // In the air a jump needs a new press and happens at once, without the wait and the
            // clip of TakeOff.
            if (isNewPress && !physics.IsGrounded() && body.canJump && body.multiJumps > 1) physics.Jump();
            if (AsksForMove(axis, isNewPress)) return true;
            // No new press is needed on the ground, so holding up jumps again after landing. A
            // stored move goes before the jump.
            if (!physics.state.freeze && !physics.IsJumping() && !state.storedMove && IsFree() &&
                state.currentState == PossibleStates::Stand && body.canJump && moves.jumpEnabled) {
                TakeOff();
            }
        }
        axis.heldDown += step;
        NoteSingleDirection(ButtonPress::Up);
        return false;
    }

    // The jump itself comes after jumpDelay. Meanwhile isTakingOff keeps IsFree false and stops
    // ReadUp from scheduling a second jump.
    void TakeOff() {
        physics.state.isTakingOff = true;
        state.potentialBlock = false;
        state.potentialParry = 0;
        const float delay = FramesToSeconds(fighter.myInfo->physics.jumpDelay);
        Kordo::DelaySynchronizedAction(Action(&physics, &PhysicsScript::Jump), delay);

        const BasicMoveInfo& takeOff = moves.takeOff;
        if (!takeOff.clip1) return;
        moveSet.PlayBasicMove(takeOff);
        if (takeOff.autoSpeed) {
            moveSet.SetAnimationSpeed(takeOff.name, SpeedToFill(moveSet.GetAnimationLengh(takeOff.name), delay));
        }
    }

    bool ReadDown(InputReferences& axis) {
        const bool isNewPress = axis.heldDown == 0;
        axis.heldDown += step;
        NoteSingleDirection(ButtonPress::Down);
        if (AsksForMove(axis, isNewPress)) return true;

        const MoveInfo* move = state.currentMove.get();
        if (physics.state.freeze || !physics.IsGrounded() || (move && !move->IntoCrouchState) ||
            fighter.IsHeldByStun() || physics.state.isTakingOff || !moves.crouchEnabled) {
            return false;
        }
        state.currentState = PossibleStates::Crouch;
        // A running move with IntoCrouchState lets the state change but keeps its own animation.
        if (!move && !moveSet.IsAnimationPlaying(moves.crouching.name)) {
            moveSet.PlayBasicMove(state.isBlocking ? moves.blockingCrouchingPose : moves.crouching);
        }
        return false;
    }

    bool ReadButtonsOnDirection(ButtonPress direction) {
        if (Rules().lockInputs) return false;
        for (const auto& [button, events] : current) {
            if (!WasJustPressed(*button, events)) continue;
            const ButtonPresses presses{direction, button->engineRelatedButton};
            if (Store(moveSet.GetMove(presses, 0, state.currentMove.get(), false, false, false))) return true;
        }
        return false;
    }

    // Buttons

    bool WasJustPressed(const InputReferences& input, const InputEvents& events) const {
        return !input.IsAxis() && events.button && !previous.Get(&input).button;
    }

    bool ReadButton(InputReferences& button, bool isDown) {
        if (Rules().lockInputs) return false;
        const bool wasDown = previous.Get(&button).button;
        if (isDown || wasDown) RecordGap();
        if (isDown) {
            // GuardWith takes a heldDown of 0 as the first step of the press, so it must run
            // before the time is added.
            GuardWith(button);
            button.heldDown += step;
            // The pair is tried before the single button, so two buttons pressed in the same step
            // can give the pair's move.
            if (ReadSecondButton(button)) return true;
            return !wasDown && Store(moveSet.GetMove({button.engineRelatedButton}, 0, state.currentMove.get(), false));
        }
        if (!wasDown) {
            button.heldDown = 0;
            return false;
        }
        if (ReadRelease(button)) return true;
        if (MoveSetScript::CompareBlockButtons(button.engineRelatedButton) && !physics.state.isTakingOff) {
            DropButtonGuard();
        }
        return false;
    }

    void GuardWith(const InputReferences& button) {
        if (MoveSetScript::CompareBlockButtons(button.engineRelatedButton) && !fighter.IsHeldByStun() &&
            !physics.state.isTakingOff && moves.blockEnabled) {
            state.potentialBlock = true;
            fighter.CheckBlocking(true);
        }
        if (MoveSetScript::CompareParryButtons(button.engineRelatedButton) && button.heldDown == 0 &&
            state.potentialParry == 0) {
            OpenParryWindow();
        }
    }

    void DropButtonGuard() {
        state.potentialBlock = false;
        if (fighter.IsCPU) {
            fighter.CheckBlocking(false);
        } else {
            state.isBlocking = false;
        }
    }

    /// Two buttons that come nearly together count as pressed together, and replace the first one's move.
    bool ReadSecondButton(const InputReferences& first) {
        // heldDown already includes this step. With a plinkingDelay of 2 and steps of one frame,
        // the second button counts on the first and second step of the first one's press and is
        // too late on the third.
        if (WholeFrames(first.heldDown) > Rules().plinkingDelay) return false;
        for (const auto& [second, events] : current) {
            if (second == &first || !WasJustPressed(*second, events)) continue;
            second->heldDown += step;
            const MoveInfo* running = state.currentMove.get();
            const ButtonPresses presses{first.engineRelatedButton, second->engineRelatedButton};
            Ref<MoveInfo> move = moveSet.GetMove(presses, 0, running, false, true, true);
            // The first button's move may be running by now. It gives way as long as its
            // currentFrame is not above plinkingDelay.
            if (!IsUsable(move) || (running && running->state.currentFrame > Rules().plinkingDelay)) continue;
            fighter.KillCurrentMove();
            fighter.StoreMove(std::move(move));
            return true;
        }
        return false;
    }

    // Both

    bool ReadRelease(InputReferences& input) {
        // The time held becomes the charge, and heldDown is cleared whether or not a move is
        // found, so a release is read once.
        const float charge = std::exchange(input.heldDown, 0.0f);
        return Store(moveSet.GetMove({input.engineRelatedButton}, charge, state.currentMove.get(), true));
    }

    /// Neither busy, guarding nor stunned.
    bool IsFree() const {
        return !state.currentMove && !state.isBlocking && !physics.state.isTakingOff && !fighter.IsHeldByStun();
    }

    void OpenParryWindow() {
        if (IsFree() && moves.parryEnabled) state.potentialParry = guard.parryTiming;
    }

    void RecordGap() {
        // The flag is taken down as it is read, so one gap puts a single None into the sequence.
        if (std::exchange(state.IsAddButtonPressNone, false)) {
            moveSet.ChkAddLastButtonPresses(ButtonPress::None, false, false, 0);
        }
    }

    bool IsUsable(const Ref<MoveInfo>& move) const {
        return move && fighter.CheckCountLimit(*move) && fighter.IsLife(*move);
    }

    // True means that the move now waits in the buffer, which is what ends the reading.
    // resolveMove decides when it starts.
    bool Store(Ref<MoveInfo> move) {
        if (!IsUsable(move)) return false;
        fighter.StoreMove(std::move(move));
        return true;
    }

    // Members are set up in the order of declaration, and several of those below are taken from
    // fighter or moveSet, so these two must stay ahead of what uses them.
    ControlsScript& fighter;
    const InputTable& previous;
    const InputTable& current;
    ControlsState& state = fighter.state;
    PhysicsScript& physics = fighter.Physics();
    MoveSetScript& moveSet = fighter.MoveSet();
    const BasicMoves& moves = *moveSet.basicMoves;
    const BlockOptions& guard = Rules().blockOptions;
    const float step = Time::FixedStep();
};

}  // namespace

bool ControlsScript::translateInputs(const InputTable& previousInputs, const InputTable& currentInputs) {
    // False here means that no move was asked for, the same answer as from a quiet step. The times
    // in heldDown stand still meanwhile.
    if (!state.introPlayed || !opControlsScript->state.introPlayed) return false;
    // With allowMovement the axes are still read under lockInputs, while ReadButton and
    // ReadButtonsOnDirection turn the buttons away.
    if (Rules().lockInputs && !Rules().roundOptions.allowMovement) return false;
    if (Rules().lockMovements || Kordo::pauseTimer) return false;
    return InputTranslator(*this, previousInputs, currentInputs).Translate();
}

ButtonPress ControlsScript::CombinButtonPress(ButtonPress horizontal, ButtonPress vertical) {
    // Anything short of both axes is NoDirection: Down with Back gives DownBack, Down alone gives
    // NoDirection.
    if (vertical != ButtonPress::Up && vertical != ButtonPress::Down) return NoDirection;
    const bool isUp = vertical == ButtonPress::Up;
    if (horizontal == ButtonPress::Foward) return isUp ? ButtonPress::UpForward : ButtonPress::DownForward;
    if (horizontal == ButtonPress::Back) return isUp ? ButtonPress::UpBack : ButtonPress::DownBack;
    return NoDirection;
}
