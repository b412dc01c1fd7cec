/// The forces on a fighter and their integration.
#include "fighters/controls_script.h"
#include "fighters/fight_rules.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"
#include "moves/move_info.h"
#include "platform/scene/collider.h"

namespace {

// The ray starts this far above the feet and reaches 0.02 below them. Over a floor at 0, a fighter
// at 0.01 is grounded and one at 0.05 is not.
constexpr float GroundRayHeight = 2;
constexpr float GroundRayLength = 2.02f;
/// Starts the fall of a fighter who is in the air without vertical speed.
constexpr float FirstFallingForce = -0.1f;

}  // namespace

// Without `myInfo` there is no weight to read, and gravity stays 0 until ResetWeight or
// ApplyNewWeight is called.
void PhysicsScript::Init() {
    myControlsScript = Object().Get<ControlsScript>();
    myMoveSetScript = myControlsScript->myMoveSetScript;
    if (myControlsScript->myInfo) ResetWeight();
}

// Sets only the speed; the position changes in ApplyForces. In the air, during take-off or in the
// landing delay the input is ignored and the old speed stays.
void PhysicsScript::Move(int mirror, float direction) {
    if (!IsGrounded() || state.freeze || state.isTakingOff || state.isLanding) return;
    if (Rules().inputOptions.forceDigitalInput) direction = Math::Sign(direction);

    ControlsScript& fighter = *myControlsScript;
    const PhysicsData& data = fighter.myInfo->physics;
    const bool forward = mirror == 1;
    state.moveDirection = direction;
    // The sign comes from `direction` and the size from the way the fighter faces: -0.5 at a
    // forward speed of 4 gives -2.
    state.horizontalForce = direction * (forward ? data.moveForwardSpeed : data.moveBackSpeed);
    fighter.state.currentSubState = forward ? SubStates::MovingForward : SubStates::MovingBack;
    fighter.state.horizontalForce = state.horizontalForce;
}

// The stored move and the potential block are dropped even when the jump is then refused for stun,
// blocking or the jump limit.
void PhysicsScript::Jump() {
    ControlsState& fighter = myControlsScript->state;
    if (state.isTakingOff && IsJumping()) return;
    if (fighter.currentMove) return;

    state.isTakingOff = false;
    state.isLanding = false;
    fighter.storedMove = nullptr;
    fighter.potentialBlock = false;

    const PhysicsData& data = myControlsScript->myInfo->physics;
    // The jump from the floor counts too, so `multiJumps` of 1 allows no second one in the air.
    // Land and ForceGrounded set the count back to 0.
    if (fighter.currentState == PossibleStates::Down || fighter.currentSubState == SubStates::Stunned ||
        fighter.currentSubState == SubStates::Blocking || state.currentAirJumps >= data.multiJumps) {
        return;
    }
    ++state.currentAirJumps;
    state.horizontalForce = data.jumpDistance * state.moveDirection;
    state.verticalForce = data.jumpForce;
    // Must come before ApplyForces, which uses `verticalTotalForce` for the jump arc and to
    // recognise the landing.
    setVerticalData(data.jumpForce);
    ApplyForces();
}

// Finds the height of the top, then the time to fall from there. At gravity 50, a force of 20 from
// the floor peaks at 400 / 100 = 4 and falls for sqrt(8 / 50) = 0.4 seconds. Squaring drops the
// sign, so a downward force is timed from the top that such a fall would have come from.
float PhysicsScript::GetPossibleAirTime(float appliedForce) const {
    const float gravity = state.appliedGravity;
    // Keeps the divisions below away from zero; without gravity a flight has no end to compute.
    if (gravity <= 0) return 0;
    const float peak = appliedForce * appliedForce / (2 * gravity) + TPosition().y;
    return Math::Sqrt(2 * std::max(peak, 0.0f) / gravity);
}

// Time multiplied by gravity is the landing speed: 0.4 seconds at 50 gives 20, the launch speed
// again, as the flight began on the floor.
void PhysicsScript::setVerticalData(float appliedForce) {
    state.airTime = GetPossibleAirTime(appliedForce);
    state.verticalTotalForce = state.airTime * state.appliedGravity;
}

// Clears both bounce flags, so a bounce that pushes through here has to set its own flag
// afterwards.
void PhysicsScript::AddForce(Vector2 push, int mirror) {
    state.isGroundBouncing = false;
    state.isWallBouncing = false;
    if (!myControlsScript->myInfo->physics.cumulativeForce) {
        ResetForces(true, true);
    } else if (push.y > 0 && state.verticalForce < 0 && Rules().comboOptions.resetFallingForceOnHit) {
        // Lets an upward hit lift a falling fighter fully: 15 against a fall of -10 gives 15
        // instead of 5.
        state.verticalForce = 0;
    }
    state.horizontalForce += push.x * static_cast<float>(mirror);
    state.verticalForce += push.y;
    // Uses the resulting speed, not the push alone, and the present height, so a hit in mid-air
    // gets a new landing speed.
    setVerticalData(state.verticalForce);
}

// Switching it off returns early and leaves the stored air forces as they are; SettleForces clears
// them once the fighter is on the floor with the force enabled.
void PhysicsScript::AddAirForce(Vector2 push, int mirror, bool enable) {
    state.m_EnableAirForce = enable;
    if (!enable) return;
    state.isGroundBouncing = false;
    state.isWallBouncing = false;
    if (!myControlsScript->myInfo->physics.cumulativeForce) ResetAirForces(true, true);
    state.m_AirHorizontalForce += push.x * static_cast<float>(mirror);
    state.m_AirVerticalForcce += push.y;
}

void PhysicsScript::ResetForces(bool resetX, bool resetY) {
    if (resetX) state.horizontalForce = 0;
    if (resetY) state.verticalForce = 0;
}

void PhysicsScript::ResetAirForces(bool resetX, bool resetY) {
    if (resetX) state.m_AirHorizontalForce = 0;
    if (resetY) state.m_AirVerticalForcce = 0;
}

// Changes gravity alone. `airTime` and `verticalTotalForce` keep their old values until
// setVerticalData runs again.
void PhysicsScript::ApplyNewWeight(float newWeight) { state.appliedGravity = Rules().gravity * newWeight; }

void PhysicsScript::ResetWeight() { ApplyNewWeight(myControlsScript->myInfo->physics.weight); }

void PhysicsScript::ForceGrounded() {
    ResetForces(true, true);
    setVerticalData(0);
    state.currentAirJumps = 0;
    state.isTakingOff = false;
    state.isLanding = false;
    state.isGroundBouncing = false;
    state.isWallBouncing = false;
    SetHeight(0);
    myControlsScript->state.currentState = PossibleStates::Stand;
}

void PhysicsScript::SetHeight(float y) {
    const Vector3 position = TPosition();
    if (position.y != y) SetTPosition({position.x, y, position.z});
}

// The floor is taken to be at height 0, whatever height the ray met it at.
bool PhysicsScript::IsGrounded() {
    const Vector3 origin = TPosition() + Math::Up * GroundRayHeight;
    if (!Raycast(origin, -Math::Up, GroundRayLength, LayerMask::Of({Layer::Ground}))) return false;
    SetHeight(0);
    return true;
}

// Moves first, then limits the position, then deals with the floor, so that landing and animation
// see where the fighter ended up. An active pull-in replaces friction, gravity and wall bounces
// for the step.
void PhysicsScript::ApplyForces(const MoveInfo* move) {
    if (state.freeze) return;
    ControlsState& fighter = myControlsScript->state;
    const float total = state.verticalTotalForce;
    // Runs from 0 at launch to 1 at landing. With a total of 20, a speed of 20 gives 0, the top at
    // speed 0 gives 0.5, and -20 gives 1. A total of 0 would divide by zero.
    fighter.normalizedJumpArc = total == 0 ? 0 : 1 - (state.verticalForce + total) / (2 * total);

    if (fighter.activePullIn) {
        FollowPullIn();
    } else {
        StepHorizontal(Friction(move));
        if (!move || !move->ignoreGravity) StepVertical();
    }
    KeepWithinReach();
    // A fighter lying down has moved by now but gets no landing, animation or settling here.
    if (fighter.currentState == PossibleStates::Down) return;

    // Landing can kill the move, so it is not read again below.
    const bool inMove = move != nullptr;
    if (!IsGrounded()) {
        if (!AnimateFlight(inMove)) return;
    } else {
        // A total other than 0 means that a flight was under way; a fighter who is merely walking
        // skips Land.
        if (state.verticalTotalForce != 0 && !Land()) return;
        AnimateWalk(inMove);
    }
    SettleForces();
}

// The character's own friction counts only when there is no walking direction and
// `highMovingFriction` is off.
float PhysicsScript::Friction(const MoveInfo* move) const {
    if (move && move->ignoreFriction) return 0;
    const PhysicsData& data = myControlsScript->myInfo->physics;
    return IsMoving() || data.highMovingFriction ? Rules().selectedStage->groundFriction : data.friction;
}

void PhysicsScript::FollowPullIn() {
    ControlsScript& fighter = *myControlsScript;
    const PullIn& pull = *fighter.state.activePullIn;
    // Covers a share of the remaining distance, so the pull slows as it closes in: with speed 5
    // and a step of 0.02, 10 units become 9, then 8.1. That is why it ends at `targetDistance` and
    // not at the exact point.
    SetTPosition(Math::Lerp(TPosition(), pull.position, Time::FixedStep() * static_cast<float>(pull.speed)));
    if (pull.forceStand && !IsGrounded()) ForceGrounded();
    if (Math::Distance(TPosition(), pull.position) <= pull.targetDistance || !fighter.IsStunned()) {
        // Comes last, since `pull` refers to the value destroyed here.
        fighter.state.activePullIn.reset();
    }
}

void PhysicsScript::StepHorizontal(float friction) {
    if (!IsGrounded()) {
        friction = 0;
        // StepVertical moves an airborne fighter only if there is some vertical force, so one who
        // walks off support would hang without this. It stands before the early return so that it
        // also works without horizontal speed.
        if (state.verticalForce == 0) state.verticalForce = FirstFallingForce;
    }
    if (state.horizontalForce == 0 || state.isTakingOff) return;

    const float step = Time::FixedStep();
    // Stops at 0 without overshooting: 8 with friction 30 and a step of 0.02 becomes 7.4.
    state.horizontalForce = Math::MoveTowards(state.horizontalForce, 0, friction * step);
    // Tested before the move, so a bounce already sends this step the other way.
    if (ShouldBounceOffWall()) BounceOffWall();
    SetTPosition(TPosition() + Vector3(state.horizontalForce * step, 0, 0));
}

void PhysicsScript::StepVertical() {
    const float step = Time::FixedStep();
    // An upward force counts as flight without asking IsGrounded, whose snap would pull a fighter
    // at the start of a jump back to the floor.
    const bool inFlight =
        state.verticalForce > 0 || (!IsGrounded() && (state.verticalForce < 0 || state.m_AirVerticalForcce > 0));
    if (inFlight) {
        state.verticalForce -= state.appliedGravity * step;
        if (state.m_AirVerticalForcce > 0) state.m_AirVerticalForcce -= state.appliedGravity * step;
        // On top of the horizontal force: jumps are tuned for both.
        float drift = state.m_AirHorizontalForce;
        // Jump already put `jumpDistance` into the horizontal force, so a held direction of 1 with
        // 8 travels at 16 per second. An enabled air force takes the place of this second share.
        if (!state.m_EnableAirForce) drift += state.moveDirection * myControlsScript->myInfo->physics.jumpDistance;
        SetTPosition(TPosition() + Vector3(drift * step, (state.verticalForce + state.m_AirVerticalForcce) * step, 0));
    } else if ((state.verticalForce < 0 || state.m_AirVerticalForcce < 0) && IsGrounded() &&
               !myControlsScript->IsStunned()) {
        // Stunned fighters are left out and keep their falling speed, which ShouldBounceOffGround
        // compares with its minimum.
        state.verticalForce = 0;
        state.m_AirVerticalForcce = 0;
    }
}

// The opponent's limit is applied first and the stage's last, so the walls win: with the opponent
// at 10, a reach of 20 and a wall at 25, 32 becomes 30 and then 25.
void PhysicsScript::KeepWithinReach() {
    const StageOptions& stage = *Rules().selectedStage;
    const float reach = Rules().cameraOptions.maxDistance;
    const float opponentX = myControlsScript->opponent->Position().x;
    const Vector3 position = TPosition();
    const float nearOpponent = Math::Clamp(position.x, opponentX - reach, opponentX + reach);
    const float x = Math::Clamp(nearOpponent, stage.leftBoundary, stage.rightBoundary);
    if (x != position.x) SetTPosition({x, position.y, position.z});
}

void PhysicsScript::SettleForces() {
    // The direction outlives the input until both forces are spent, because the drift in
    // StepVertical and the choice of friction depend on it.
    if (state.horizontalForce == 0 && state.verticalForce == 0) state.moveDirection = 0;
    if (IsGrounded() && state.m_EnableAirForce) {
        state.m_EnableAirForce = false;
        ResetAirForces(true, true);
    }
}
