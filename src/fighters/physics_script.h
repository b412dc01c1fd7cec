/// Moves one fighter: walking, jumps, gravity, bounces and walls. It also plays the animation that fits the motion.
#pragma once

#include <optional>

#include "core/fight/basic_move_reference.h"
#include "platform/scene/scene_object.h"

class ControlsScript;
class MoveInfo;
class MoveSetScript;
struct BasicMoveInfo;
struct BounceOptions;

class PhysicsScript : public Component {
public:
    /// Everything a frame can change, but for the object's position. Forces are speeds, in units per second.
    struct State {
        /// Nothing moves while it is set.
        bool freeze = false;
        /// -1 to 1 along x.
        float moveDirection = 0;
        float horizontalForce = 0;
        float verticalForce = 0;
        /// The speed at which this flight will end; 0 on the ground.
        float verticalTotalForce = 0;
        /// Seconds from the top of this flight to the ground.
        float airTime = 0;
        float appliedGravity = 0;
        bool isTakingOff = false;
        bool isLanding = false;
        int currentAirJumps = 0;
        bool isGroundBouncing = false;
        bool isWallBouncing = false;
        int groundBounceTimes = 0;
        int wallBounceTimes = 0;
        /// Replaces the air reactions while stunned.
        std::optional<BasicMoveReference> overrideStunAnimation;
        /// A hit's extra push on a fighter in the air.
        bool m_EnableAirForce = false;
        float m_AirHorizontalForce = 0;
        float m_AirVerticalForcce = 0;

        KORDO_STATE_FIELDS(freeze, moveDirection, horizontalForce, verticalForce, verticalTotalForce, airTime,
                           appliedGravity, isTakingOff, isLanding, currentAirJumps, isGroundBouncing, isWallBouncing,
                           groundBounceTimes, wallBounceTimes, overrideStunAnimation, m_EnableAirForce,
                           m_AirHorizontalForce, m_AirVerticalForcce)
    } state;

    /// After the fighter's own Init.
    void Init();

    /// Walks in `direction` along x: forward when `mirror` is 1, else back.
    void Move(int mirror, float direction);
    void Jump();
    /// The x of a push is multiplied by `mirror`.
    void AddForce(Vector2 push, int mirror);
    void AddAirForce(Vector2 push, int mirror, bool enable);
    void ResetForces(bool resetX, bool resetY);
    void ResetAirForces(bool resetX, bool resetY);
    void ApplyNewWeight(float newWeight);
    void ResetWeight();
    /// Stands the fighter on the floor, at rest.
    void ForceGrounded();
    void ResetLanding() { state.isLanding = false; }

    /// Works out `airTime` and `verticalTotalForce` for a flight that starts here at that speed.
    void setVerticalData(float appliedForce);
    float GetPossibleAirTime(float appliedForce) const;
    /// True on the floor. Also snaps the fighter onto it, so the order of calls matters.
    bool IsGrounded();
    bool IsJumping() const { return state.currentAirJumps > 0; }
    bool IsMoving() const { return state.moveDirection != 0; }
    Vector3 TPosition() const { return Object().Position(); }
    void SetTPosition(Vector3 position) { Object().SetPosition(position); }

    /// One step.
    void ApplyForces(const MoveInfo* move = nullptr);

private:
    // physics/forces.cpp
    void SetHeight(float y);
    float Friction(const MoveInfo* move) const;
    void FollowPullIn();
    void StepHorizontal(float friction);
    void StepVertical();
    void KeepWithinReach();
    void SettleForces();

    // physics/contacts.cpp
    bool ShouldBounceOffWall() const;
    void BounceOffWall();
    bool ShouldBounceOffGround() const;
    void BounceOffGround();
    void ShowBounce(const BounceOptions& options);
    /// False when the step ends there.
    bool Land();
    void LandStunned();
    void LandOnFeet();

    // physics/animation.cpp
    /// False when the step ends there.
    bool AnimateFlight(bool inMove);
    const BasicMoveInfo& RisingAnimation();
    const BasicMoveInfo& FallingAnimation() const;
    const BasicMoveInfo& StunAnimation(const BasicMoveInfo& usual) const;
    bool IsKnockedBack() const;
    void PlayInFlight(const BasicMoveInfo& animation);
    void AnimateWalk(bool inMove);
    /// Above 0 towards the opponent, below 0 away.
    float Advance() const;

    Handle<ControlsScript> myControlsScript;
    Handle<MoveSetScript> myMoveSetScript;
};
