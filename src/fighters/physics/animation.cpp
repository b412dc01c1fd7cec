/// The basic animation that fits a fighter's motion.
#include "fighters/controls_script.h"
#include "fighters/fight_rules.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"

namespace {

// A missing clip is reported, but the move is still returned, so callers test `clip1` again before
// they play it.
const BasicMoveInfo& Required(const BasicMoveInfo& move, const AnimationLabel& label) {
    if (!move.clip1) ReportMissing(label);
    return move;
}

/// The three animations of one half of a jump.
struct JumpAnimations {
    const BasicMoveInfo& forward;
    const BasicMoveInfo& back;
    const BasicMoveInfo& straight;
    // Names the straight animation for the report, as it is the only one of the three that must
    // exist.
    AnimationLabel label;
};

// Air recovery takes precedence over the direction of the jump. A forward or back animation
// without a clip falls back to the straight one without a report.
const BasicMoveInfo& FreeFlight(const ControlsState& fighter, const BasicMoves& moves, const JumpAnimations& jump) {
    if (fighter.isAirRecovering && moves.airRecovery.clip1) return moves.airRecovery;
    if (fighter.currentState == PossibleStates::ForwardJump && jump.forward.clip1) return jump.forward;
    if (fighter.currentState == PossibleStates::BackJump && jump.back.clip1) return jump.back;
    return Required(jump.straight, jump.label);
}

}  // namespace

// Turns the direction on the stage into one relative to the fighter, positive being forward. With
// `mirror` at -1 a direction of 1 gives 1, forward; with `mirror` at 1 it gives -1, back.
float PhysicsScript::Advance() const {
    return state.moveDirection * static_cast<float>(-myControlsScript->state.mirror);
}

// A running move keeps its own animation, and only a grounded posture is corrected to a jump. The
// result is false in one case: rising from a ground bounce.
bool PhysicsScript::AnimateFlight(bool inMove) {
    PossibleStates& posture = myControlsScript->state.currentState;
    if (inMove) {
        if (posture == PossibleStates::Stand || posture == PossibleStates::Crouch) {
            posture = PossibleStates::StraightJump;
        }
        return true;
    }

    // A force of exactly 0, the top of the arc, already counts as falling. The fall leaves the
    // posture alone, so it uses the direction that was set on the way up.
    if (state.verticalForce <= 0) {
        PlayInFlight(FallingAnimation());
    } else if (state.verticalForce <= state.verticalTotalForce) {
        if (state.isGroundBouncing) return false;
        // Must be set before the animation is chosen, because FreeFlight picks the clip by this
        // posture.
        posture = Advance() > 0   ? PossibleStates::ForwardJump
                  : Advance() < 0 ? PossibleStates::BackJump
                                  : PossibleStates::StraightJump;
        PlayInFlight(RisingAnimation());
    }
    return true;
}

// A threshold of 0 turns knock-back off. The sign of the force does not matter: with a threshold
// of 5, a force of -6 counts and one of 5 does not.
bool PhysicsScript::IsKnockedBack() const {
    const float threshold = Rules().comboOptions.knockBackMinForce;
    return myMoveSetScript->basicMoves->getHitKnockBack.clip1 && threshold > 0 &&
           Math::Abs(state.horizontalForce) > threshold;
}

// The override applies only if the fighter has that animation; otherwise the usual one is kept.
const BasicMoveInfo& PhysicsScript::StunAnimation(const BasicMoveInfo& usual) const {
    const BasicMoveInfo* replacement =
        state.overrideStunAnimation ? myMoveSetScript->GetBasicAnimationInfo(*state.overrideStunAnimation) : nullptr;
    return replacement ? *replacement : usual;
}

// A wall bounce comes before knock-back, and knock-back before the plain air hit. Not const, since
// starting a knock-back changes the air time.
const BasicMoveInfo& PhysicsScript::RisingAnimation() {
    const BasicMoves& moves = *myMoveSetScript->basicMoves;
    if (!myControlsScript->IsStunned()) {
        return FreeFlight(myControlsScript->state, moves,
                          {moves.jumpForward, moves.jumpBack, moves.jumpStraight, {"Jump", "Jump Straight"}});
    }
    if (state.isWallBouncing && moves.airWallBounce.clip1) return StunAnimation(moves.airWallBounce);
    if (!IsKnockedBack()) return StunAnimation(Required(moves.getHitAir, {"Get Hit Air", "Get Hit Air"}));

    // The knock-back clip spans the rise and the fall.
    const BasicMoveInfo& knockBack = StunAnimation(moves.getHitKnockBack);
    // Doubled once per knock-back: PlayInFlight starts the clip right after this, so later steps
    // find it playing. An air time of 0.4 becomes 0.8, which an automatic speed then has to fill.
    if (!myMoveSetScript->IsAnimationPlaying(knockBack.name)) state.airTime *= 2;
    return knockBack;
}

// Both bounces are tested before stun and ignore the stun override. For a stunned fighter the
// plain air hit is the last resort, and the only one reported when missing.
const BasicMoveInfo& PhysicsScript::FallingAnimation() const {
    const BasicMoves& moves = *myMoveSetScript->basicMoves;
    if (state.isGroundBouncing && moves.fallingFromGroundBounce.clip1) return moves.fallingFromGroundBounce;
    if (state.isWallBouncing && moves.airWallBounce.clip1) return moves.airWallBounce;
    if (!myControlsScript->IsStunned()) {
        return FreeFlight(myControlsScript->state, moves,
                          {moves.fallForward, moves.fallBack, moves.fallStraight, {"Fall", "Fall Straight"}});
    }
    if (IsKnockedBack()) return StunAnimation(moves.getHitKnockBack);
    if (moves.fallingFromAirHit.clip1) return StunAnimation(moves.fallingFromAirHit);
    return StunAnimation(Required(moves.getHitAir, {"Air Juggle", "Air Juggle"}));
}

void PhysicsScript::PlayInFlight(const BasicMoveInfo& animation) {
    MoveSetScript& moveSet = *myMoveSetScript;
    // Called again during the flight, this leaves a running clip alone, so neither its position
    // nor its speed is reset.
    if (!animation.clip1 || moveSet.IsAnimationPlaying(animation.name)) return;
    moveSet.PlayBasicMove(animation);
    if (animation.autoSpeed) {
        const float speed = SpeedToFill(moveSet.GetAnimationLengh(animation.name), state.airTime);
        moveSet.SetAnimationNormalizedSpeed(animation.name, speed, true);
    }
}

void PhysicsScript::AnimateWalk(bool inMove) {
    const ControlsState& fighter = myControlsScript->state;
    // Walking is the lowest priority: a move, stun, a block, take-off, landing or any posture but
    // standing keeps its own animation.
    if (inMove || !IsMoving() || myControlsScript->IsStunned() || fighter.isBlocking || fighter.blockStunned ||
        state.isTakingOff || state.isLanding || fighter.currentState != PossibleStates::Stand) {
        return;
    }
    const BasicMoves& moves = *myMoveSetScript->basicMoves;
    // Anything but a positive advance takes the backward walk.
    const BasicMoveInfo& walk = Advance() > 0 ? Required(moves.moveForward, {"Move Forward", "Move Forward"})
                                              : Required(moves.moveBack, {"Move Back", "Move Back"});
    if (walk.clip1) myMoveSetScript->PlayBasicMove(walk);
}
