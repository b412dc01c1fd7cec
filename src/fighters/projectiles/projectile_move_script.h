/// A live projectile. The frame loop steps it: it flies, makes the opponent guard, touches off range effects, clashes,
/// hits, and retires itself.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "fighters/projectiles/bezier_curve.h"
#include "fighters/projectiles/spawned_objects.h"
#include "moves/buffs/buff_info.h"
#include "moves/projectile.h"
#include "platform/base/action.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

class ControlsScript;
class HitBoxesScript;
class Renderer;

/// What runs, in order, when a projectile is retired.
using ThisObjectOnDestroy = std::vector<Action>;

class ProjectileMoveScript : public Component {
public:
    // The launcher sets these, then calls Init. A revived object has its component already: use GetOrAdd.
    Projectile data;
    /// The owner's side at the launch.
    int mirror = -1;
    Handle<ControlsScript> myControlsScript;
    Handle<ControlsScript> opControlsScript;
    Handle<HitBoxesScript> opHitBoxesScript;

    struct State {
        /// Hits left.
        int totalHits = 0;
        /// Seconds left of the pause after a hit.
        float isHit = 0;
        /// Seconds of flight, not counting those pauses.
        float m_PassTime = 0;
        Vector3 movement{0};
        /// Its position while the frame loop is in try mode.
        Vector3 _TPosition{0};
        bool DoNotHit = false;
        /// To be retired at the frame loop's next check.
        bool destroyMe = false;
        /// It has hit the ground and waits for its retirement.
        bool WaitForDestroy = false;
        bool isRetired = false;
        BuffEffectStatus myBuffEffectStatus = BuffEffectStatus::Exit;
        BuffEffectStatus opBuffEffectStatus = BuffEffectStatus::Exit;
        KORDO_STATE_FIELDS(totalHits, isHit, m_PassTime, movement, DoNotHit, destroyMe, WaitForDestroy, isRetired,
                           myBuffEffectStatus, opBuffEffectStatus)

        std::vector<Handle<SceneObject>> HitEffectList;
        /// Raised when a fighter enters and leaves a range effect.
        Event<ControlsScript&> OnEnter, OnExit;
        ThisObjectOnDestroy thisObjectOnDestroy;
        KORDO_UNLISTED(
            "Its place while in try mode, which the dump has as the world position; the effects that it has spawned; "
            "and whoever listens to it",
            _TPosition, HitEffectList, OnEnter, OnExit, thisObjectOnDestroy)
    };
    State state;

    /// Its state with its place, its own box and the push that its hit has been left with.
    struct Snapshot {
        State state;
        Vector3 position{0};
        Vector2 pushForce{0};
        Rect rendererBounds;
        KORDO_FIELDS(state, position, pushForce, rendererBounds)
    };
    void Save(Snapshot& snapshot) const;
    void Restore(const Snapshot& snapshot);

    // Fixed at the launch.
    std::shared_ptr<Hit> hit;
    /// Its own body box, which other projectiles clash with.
    std::optional<HitBox> hitBox;
    std::optional<HurtBox> hurtBox;
    std::optional<BlockArea> blockableArea;

    /// Starts from fresh run state.
    void Init();
    void DoFixedUpdate();

    Vector3 TPosition() const;
    void SetTPosition(Vector3 position);
    /// Whether it is out of the fight. Retires it first when `destroyMe` asks for that.
    bool IsDestroyed();
    /// The renderer's extent, packed as (least x, least y, greatest x, greatest y).
    Rect GetBounds() const;
    void UpdateRenderer();

    void EffectSelf();
    void EffectOpponent();
    bool DoCheckCollision(ControlsScript& c);
    BuffEffectStatus SendCollisionStatusToEvent(BuffEffectStatus status, ControlsScript& c);
    /// Mirrors an effect when the owner faces left.
    void ParticleMirrorHelp(SceneObject& target) const;
    void AddAllStackObj(SceneObject& aObj) const;
    void SetThisObjectOnDestroy(ThisObjectOnDestroy callback) { state.thisObjectOnDestroy = std::move(callback); }
    ThisObjectOnDestroy GetThisObjectOnDestroy() const { return state.thisObjectOnDestroy; }

private:
    void Aim();
    void PlanBezierPath();
    void BuildBoxes();
    void BuildHit();
    void StartBuffs();

    bool CanAct() const;
    void Fly();
    void ProvokeGuard();
    void ApplyRangeEffects();
    void TrackContact(bool touches, BuffEffectStatus& status, ControlsScript& fighter);
    void ClashWithProjectiles();
    void HitOpponent();
    void LandBlocked(const Contact& contact);
    void LandParried(const Contact& contact);
    void LandStrike(const Contact& contact);
    void LeaveCameraReach();
    void HitGround();
    Vector3 ImpactPoint() const;
    SceneObject* SpawnImpact(const SceneObject* effect, Vector3 position, float seconds);
    void RetireAfter(float seconds);

    /// Horizontal: +x or -x.
    Vector3 directionVector{1, 0, 0};
    /// The unit direction of flight.
    Vector3 m_Dir{0};
    /// Seconds of pause after a clash.
    float spaceBetweenHits = 0;
    BezierCurve m_BezierCurve;
    float m_BezierTime = 0;
    /// The opponent's side at the launch.
    int _opMirror = 0;
    bool m_BuffEffectExist = false;
    bool m_IsRangeEffect = false;
    Handle<Renderer> projectileRenderer;
};
