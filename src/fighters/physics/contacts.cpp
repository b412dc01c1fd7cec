/// What happens when a fighter meets a wall or the floor: bounces, knock-downs and landings.
#include "core/delayed_actions.h"
#include "core/sound.h"
#include "fighters/camera_script.h"
#include "fighters/controls_script.h"
#include "fighters/fight_rules.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"
#include "fighters/projectiles/spawned_objects.h"
#include "moves/move_info.h"

namespace {

/// What the speed of the impact is divided by.
constexpr BySize WallBounceDivisor{-1.4f, -1.2f, -1};
// Negative, so that dividing a downward speed gives an upward one, and larger than 1 in size, so
// that each bounce is slower than the impact: a fall at -12 becomes 5 with -2.4 and 10 with -1.2.
constexpr BySize GroundBounceDivisor{-2.4f, -1.8f, -1.2f};

constexpr AnimationLabel FallDownLabel{"Fall Down From Air Hit", "Fall Down From Air Hit"};

// `bounces` counts those already made, so a maximum of 2 passes at 0 and 1 and refuses at 2. A
// force of `None` switches bouncing off whatever the maximum is.
bool HasBouncesLeft(const BounceOptions& options, int bounces) {
    return options.bounceForce != Sizes::None && options.maximumBounces > static_cast<float>(bounces);
}

float TimeOnTheGround(const SubKnockdownOptions& options) { return options.knockedOutTime + options.standUpTime; }

}  // namespace

// Asked by StepHorizontal before each horizontal move. `isWallBouncing` stops a second bounce
// while the fighter is still at the wall; a later push through AddForce clears it.
bool PhysicsScript::ShouldBounceOffWall() const {
    const ControlsScript& fighter = *myControlsScript;
    const Hit* hit = fighter.state.currentHit.get();
    const BounceOptions& options = Rules().wallBounceOptions;
    if (!hit || !hit->wallBounce || state.isWallBouncing || !fighter.IsStunned() ||
        fighter.state.currentState == PossibleStates::Down || !HasBouncesLeft(options, state.wallBounceTimes) ||
        Math::Abs(state.horizontalForce) < options.minimumBounceForce) {
        return false;
    }

    const float x = TPosition().x;
    const StageOptions& stage = *Rules().selectedStage;
    // Touching counts, because KeepWithinReach clamps the fighter to exactly these values and a
    // strict comparison would miss one held at the wall.
    if (x <= stage.leftBoundary || x >= stage.rightBoundary) return true;
    const float cameraX = fighter.cameraScript->CameraPosition().x;
    // The edge of the view lies half of `maxDistance` from the camera: with 20 and a camera at x =
    // 5, the edges are -5 and 15.
    const float halfView = Rules().cameraOptions.maxDistance / 2;
    return hit->bounceOnCameraEdge && (x <= cameraX - halfView || x >= cameraX + halfView);
}

// Call only after ShouldBounceOffWall has returned true, since `currentHit` is dereferenced
// without a check.
void PhysicsScript::BounceOffWall() {
    ControlsState& fighter = myControlsScript->state;
    const Hit& hit = *fighter.currentHit;
    const BounceOptions& options = Rules().wallBounceOptions;
    if (hit.overrideForcesOnWallBounce) {
        ResetForces(hit.resetWallBounceHorizontalPush, hit.resetWallBounceVerticalPush);
        // The x is negated, so the fighter goes the opposite way to an ordinary push with the same
        // mirror: 6 with mirror 1 adds -6.
        AddForce({-hit.wallBouncePushForce.x, hit.wallBouncePushForce.y}, fighter.mirror);
    } else {
        // Only the horizontal speed turns round, 14 / -1.4 = -10; a fall or rise goes on
        // unchanged.
        state.horizontalForce /= WallBounceDivisor.Or(1, options.bounceForce);
    }
    ++state.wallBounceTimes;

    const BasicMoves& moves = *myMoveSetScript->basicMoves;
    // The speed is tested first because IsGrounded would snap a fighter who has barely left the
    // floor back onto it. In the air only the name of the reaction is recorded, and nothing is
    // played here.
    if (state.verticalForce <= 0 && IsGrounded()) {
        const BasicMoveInfo& bounce =
            hit.knockOutOnWallBounce ? moves.standingWallBounceKnockdown : moves.standingWallBounce;
        myMoveSetScript->PlayBasicMove(bounce);
        fighter.currentHitAnimation = bounce.name;
    } else if (moves.airWallBounce.clip1) {
        fighter.currentHitAnimation = moves.airWallBounce.name;
    }
    ShowBounce(options);
    // Set last, because AddForce above clears this flag.
    state.isWallBouncing = true;
}

// Falling speeds are negative, so a minimum of 5 needs a vertical force of -5 or lower.
bool PhysicsScript::ShouldBounceOffGround() const {
    const Hit* hit = myControlsScript->state.currentHit.get();
    const BounceOptions& options = Rules().groundBounceOptions;
    return hit && hit->groundBounce && myControlsScript->IsStunned() &&
           HasBouncesLeft(options, state.groundBounceTimes) && state.verticalForce <= -options.minimumBounceForce;
}

// Land calls this while the falling speed is still in `verticalForce`, which the size of the
// bounce is derived from.
void PhysicsScript::BounceOffGround() {
    ControlsState& fighter = myControlsScript->state;
    const Hit& hit = *fighter.currentHit;
    const BounceOptions& options = Rules().groundBounceOptions;
    if (hit.overrideForcesOnGroundBounce) {
        ResetForces(hit.resetGroundBounceHorizontalPush, hit.resetGroundBounceVerticalPush);
        AddForce(hit.groundBouncePushForce, fighter.mirror);
    } else {
        // The new speed is worked out before AddForce touches the old one. The push has no x, so
        // the mirror of 1 has no effect.
        AddForce({0, state.verticalForce / GroundBounceDivisor.Or(1, options.bounceForce)}, 1);
    }
    ++state.groundBounceTimes;
    // Must follow the push: AddForce has just recomputed `airTime` for the new flight. The stun is
    // extended rather than replaced, and LandStunned sets it afresh at the final landing.
    fighter.stunTime += state.airTime + Rules().knockDownOptions.air.knockedOutTime;

    const BasicMoveInfo& bounce = myMoveSetScript->basicMoves->groundBounce;
    if (bounce.clip1) {
        fighter.currentHitAnimation = bounce.name;
        myMoveSetScript->PlayBasicMove(bounce);
    }
    ShowBounce(options);
    // Set last for the same reason as in BounceOffWall: AddForce clears it.
    state.isGroundBouncing = true;
}

// Shared by both kinds of bounce. The effect is parented to the fighter at a local position of
// zero, so it travels along until `bounceKillTime` has passed.
void PhysicsScript::ShowBounce(const BounceOptions& options) {
    ControlsScript& fighter = *myControlsScript;
    if (SceneObject* effect = SpawnedObjects::Spawn(options.bouncePrefab, fighter.playerNum)) {
        effect->SetParent(&Object(), false);
        effect->SetLocalPosition(Vector3(0));
        fighter.DestroyObj(effect, options.bounceKillTime);
    }
    if (options.shakeCamOnBounce) fighter.state.shakeDensity = options.shakeDensity;
    Kordo::PlaySound(options.bounceSound);
}

// The bounce is tried before anything is reset, so `groundBounceTimes` keeps counting through a
// chain of bounces and returns to 0 only at a real landing. False makes ApplyForces skip
// AnimateWalk and SettleForces for this step.
bool PhysicsScript::Land() {
    if (ShouldBounceOffGround()) {
        BounceOffGround();
        return false;
    }

    ControlsState& fighter = myControlsScript->state;
    // ApplyForces calls Land only while this is not 0, so clearing it lets one flight land once.
    state.verticalTotalForce = 0;
    state.airTime = 0;
    state.currentAirJumps = 0;
    state.isGroundBouncing = false;
    state.groundBounceTimes = 0;
    myMoveSetScript->state.totalAirMoves = 0;
    fighter.isAirRecovering = false;
    // The flight's counters are already cleared by now, but the state and the animation are left
    // to the move.
    if (fighter.currentMove && fighter.currentMove->state.hitAnimationOverride) return false;

    if (myControlsScript->IsStunned()) {
        LandStunned();
    } else if (fighter.currentState != PossibleStates::Stand) {
        LandOnFeet();
    }
    return true;
}

// Picks one of two endings: a fighter in air recovery is freed at once and stands, while the
// others go down for a set time.
void PhysicsScript::LandStunned() {
    ControlsState& fighter = myControlsScript->state;
    MoveSetScript& moveSet = *myMoveSetScript;
    const BasicMoves& moves = *moveSet.basicMoves;
    if (moveSet.IsAnimationPlaying(moves.airRecovery.name)) {
        fighter.stunTime = 0;
        fighter.currentState = PossibleStates::Stand;
        return;
    }

    // A falling reaction's second clip is how it ends on the floor.
    const BasicMoveInfo* fall = nullptr;
    // The first match in this order wins. A reaction without a second clip is passed over, which
    // leads to the general fall below.
    for (const BasicMoveInfo* reaction :
         {&moves.fallingFromAirHit, &moves.fallingFromGroundBounce, &moves.airWallBounce}) {
        if (!fall && reaction->clip2 && moveSet.IsAnimationPlaying(reaction->name)) fall = reaction;
    }
    const KnockDownOptions& knockDowns = Rules().knockDownOptions;
    // Assigned, not added, so stun left over from the hit is dropped: 1 second knocked out and 0.5
    // to stand up make 1.5 in all.
    fighter.stunTime = TimeOnTheGround(fall == &moves.airWallBounce ? knockDowns.wallbounce : knockDowns.air);
    fighter.currentState = PossibleStates::Down;
    if (fall) {
        moveSet.PlayBasicMove(*fall, moveSet.GetAnimationString(*fall, 2));
    } else {
        if (!moves.fallDown.clip1) ReportMissing(FallDownLabel);
        moveSet.PlayBasicMove(moves.fallDown);
    }
}

// For a fighter who is not stunned. A move that isn't cancelled by landing carries on, without the
// landing animation or its delay.
void PhysicsScript::LandOnFeet() {
    ControlsScript& fighter = *myControlsScript;
    const BasicMoveInfo& landing = myMoveSetScript->basicMoves->landing;
    const MoveInfo* move = fighter.state.currentMove.get();
    // Decided before KillCurrentMove, since the move it examines is ended there and the answer is
    // needed again further down.
    const bool playsLanding = landing.clip1 && (!move || move->cancelMoveWheLanding);
    const float delay = FramesToSeconds(fighter.myInfo->physics.landingDelay);
    if (playsLanding) {
        state.moveDirection = 0;
        // Move refuses to walk while this is set; the delayed ResetLanding lifts it, and Jump
        // clears it earlier.
        state.isLanding = true;
        fighter.KillCurrentMove();
        Kordo::DelaySynchronizedAction(Action(this, &PhysicsScript::ResetLanding), delay);
    }
    if (fighter.state.currentState != PossibleStates::Crouch) fighter.state.currentState = PossibleStates::Stand;
    if (!playsLanding) return;

    myMoveSetScript->PlayBasicMove(landing);
    if (landing.autoSpeed) {
        myMoveSetScript->SetAnimationSpeed(landing.name,
                                           SpeedToFill(myMoveSetScript->GetAnimationLengh(landing.name), delay));
    }
}
