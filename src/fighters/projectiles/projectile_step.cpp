// One step of a projectile: flight, range effects, clashes, hits and its end.
#include <algorithm>

#include "core/config.h"
#include "core/match_state.h"
#include "core/players.h"
#include "core/sound.h"
#include "fighters/controls_script.h"
#include "fighters/effects/effect_mirror_controller.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/projectiles/projectile_move_script.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"

namespace {

/// What a projectile passes for the rest of the attacker's move.
constexpr int RemainingFramesOnGuard = 20;
// Both frame counts go to the opponent's reaction calls: the guard count to GetHitBlocking and
// GetHitParry, this one to GetHit.
constexpr int RemainingFramesOnHit = 30;
/// The pause after a hit outlasts the victim's freeze by this factor.
constexpr float HitPauseFactor = 1.2f;
// HitOpponent divides this by the configured frame rate: at 60 frames a second, 2 / 60 gives about
// 0.033 seconds between the last hit and the retirement.
constexpr float FramesFromLastHitToEnd = 2;
/// Of the sphere that meets the ground, at unit scale.
constexpr float GroundTestRadius = 0.5f;

// A player without a controller counts as not ready, which holds the projectile still through
// CanAct.
bool IsReady(int player) {
    const KordoController* controller = Kordo::GetController(player);
    return controller && controller->isReady();
}

// The first entry with the victim's name wins, even when its move is empty; the general link is
// used only when no entry has that name.
const Ref<MoveInfo>& ReactionFor(const Projectile& projectile, const CharacterInfo& victim) {
    for (const CharacterSpecificMoves& entry : projectile.CharacterSpecificMoves) {
        if (entry.characterName == victim.characterName) return entry.move;
    }
    return projectile.OpMoveLinkOnHit;
}

}  // namespace

bool ProjectileMoveScript::IsDestroyed() {
    // Retiring goes through DoOnDestroy, which sets `isRetired`, so a projectile that was only
    // flagged is already reported as gone by this same call.
    if (state.destroyMe) SpawnedObjects::DestroyObject(&Object());
    return state.isRetired;
}

// Guards the whole step. The methods that DoFixedUpdate calls dereference `hurtBox` and both
// fighters' handles without a test of their own, so those checks have to stay here.
bool ProjectileMoveScript::CanAct() const {
    if (state.destroyMe || state.isRetired || state.WaitForDestroy || !hurtBox) return false;
    // With its hits spent, an ordinary projectile stands still until its delayed retirement comes
    // due. One with `DoNotDestroyThis` goes on flying, and `DoNotHit` then keeps it from hitting.
    if (state.totalHits < 1 && !data.DoNotDestroyThis) return false;
    return myControlsScript && opControlsScript && IsReady(1) && IsReady(2) && !Kordo::freezePhysics;
}

void ProjectileMoveScript::DoFixedUpdate() {
    if (!CanAct()) return;
    // The pause skips everything, `m_PassTime` included, so a curved flight resumes where it
    // stopped. The step that uses up the pause is skipped too: with steps of 1/60 second, 0.02
    // goes to about 0.003 and then below zero, which costs two steps.
    if (state.isHit > 0) {
        state.isHit -= Time::FixedStep();
        return;
    }
    state.m_PassTime += Time::FixedStep();
    if (data.DestroyWhenRageDone && !myControlsScript->state.rageParticleIsUsing) {
        SpawnedObjects::DestroyObject(&Object());
    }
    // Flight comes first because it moves the boxes that the guard, range, clash and hit tests
    // below read.
    Fly();
    ProvokeGuard();
    ApplyRangeEffects();
    // A projectile that may no longer hit still flies and keeps its range effects, but the step
    // ends here, before the clash, hit, camera and ground checks. With `DestroyByHitSelf`,
    // touching its owner retires it.
    if (state.DoNotHit) {
        if (data.DestroyByHitSelf && DoCheckCollision(*myControlsScript)) RetireAfter(0);
        return;
    }
    // Until the delay has passed, the projectile can already provoke a guard and apply range
    // effects, but it neither clashes nor hits.
    if (state.m_PassTime >= data.DelayCollision) {
        if (data.projectileCollision) ClashWithProjectiles();
        HitOpponent();
    }
    LeaveCameraReach();
    HitGround();
}

// Bezier flight takes its position straight from the curve, whereas the other kinds add a velocity
// to the last position. Whichever is used, the boxes are moved along afterwards, or the collision
// tests would use the old place.
void ProjectileMoveScript::Fly() {
    const Vector3 from = TPosition();
    Vector3 to;
    if (data.MovementType == ProjectileMovement::Bezier) {
        // The curve runs from 0 to 1 over `m_BezierTime`: 0.25 seconds into a flight of 0.5 gives
        // 0.5. Past the end it stays at 1, and a time of zero puts it at the end at once instead
        // of dividing by zero.
        to = m_BezierCurve.Handle(m_BezierTime > 0 ? std::min(state.m_PassTime / m_BezierTime, 1.0f) : 1);
        if (data.LookAt)
            Object().SetRotation(Math::Euler(0, 0, Math::Atan2(to.y - from.y, to.x - from.x) * Math::RadToDeg));
    } else {
        // Only Curve recomputes the velocity. After `duration` the time is held there, so the
        // projectile keeps the curve's speed at that point. Other kinds that reach this branch fly
        // on with the `movement` they have.
        if (data.MovementType == ProjectileMovement::Curve) {
            state.movement = m_Dir * data.SpeedCurve.Evaluate(std::min(state.m_PassTime, data.duration));
        }
        // `movement` is in units per second: 12 along x with steps of 1/60 second moves it by 0.2.
        to = from + state.movement * Time::FixedStep();
    }
    SetTPosition(to);
    hurtBox->position = to;
    if (projectileRenderer) hurtBox->rendererBounds = hitBox->rendererBounds = GetBounds();
    if (blockableArea) blockableArea->position = to;
}

// An opponent who is already blocking, in block stun or otherwise stunned is left alone, so the
// guard is asked for only while there is none. Projectiles that carry a buff effect do not provoke
// one.
void ProjectileMoveScript::ProvokeGuard() {
    ControlsScript& opponent = *opControlsScript;
    if (!blockableArea || opponent.state.isBlocking || opponent.state.blockStunned || opponent.IsStunned()) return;
    if (opHitBoxesScript->TestCollision(*blockableArea) && !data.Enable_BuffEffect) opponent.CheckBlocking(true);
}

void ProjectileMoveScript::ApplyRangeEffects() {
    if (!m_BuffEffectExist || !m_IsRangeEffect) return;
    // Each test rules out only the opposite target, so any value other than Self and Opponent
    // reaches both fighters.
    if (data.m_EffectTarget != EffectTarget::Opponent) EffectSelf();
    if (data.m_EffectTarget != EffectTarget::Self) EffectOpponent();
}

void ProjectileMoveScript::EffectSelf() {
    // An effect that follows its owner counts as touching them all the time, without a collision
    // test.
    TrackContact(data.FollowPlayer || DoCheckCollision(*myControlsScript), state.myBuffEffectStatus, *myControlsScript);
}

void ProjectileMoveScript::EffectOpponent() {
    TrackContact(DoCheckCollision(*opControlsScript), state.opBuffEffectStatus, *opControlsScript);
}

// Turns a contact that is tested every step into single events. For the steps no, yes, yes, no,
// OnEnter is raised at the second and OnExit at the fourth. Each fighter has a status of its own,
// so the two do not disturb each other.
void ProjectileMoveScript::TrackContact(bool touches, BuffEffectStatus& status, ControlsScript& fighter) {
    if (touches) {
        status = SendCollisionStatusToEvent(status, fighter);
    } else if (status != BuffEffectStatus::Exit) {
        status = BuffEffectStatus::Exit;
        state.OnExit.Raise(fighter);
    }
}

BuffEffectStatus ProjectileMoveScript::SendCollisionStatusToEvent(BuffEffectStatus status, ControlsScript& c) {
    // With nobody listening the status stays at Exit. A listener that is added later therefore
    // still gets its OnEnter while the contact lasts, and no OnExit is raised without an OnEnter
    // before it.
    if (status != BuffEffectStatus::Exit || !state.OnEnter.HasSubscribers()) return status;
    state.OnEnter.Raise(c);
    return BuffEffectStatus::Enter;
}

// The fighter must also accept the hit through ValidateHit, so a range effect passes the same
// filter as a strike. The side used is the opponent's at the launch, whichever fighter is tested.
bool ProjectileMoveScript::DoCheckCollision(ControlsScript& c) {
    return hurtBox && c.HitBoxes().TestCollisionWithMirror({&*hurtBox, 1}, HitConfirmType::Hit, _opMirror) &&
           c.ValidateHit(*hit);
}

void ProjectileMoveScript::ClashWithProjectiles() {
    // One that is only flagged for removal still counts: it has just clashed with this one.
    const auto touches = [this](ProjectileMoveScript* other) {
        return other && !other->state.isRetired && !other->state.DoNotHit && other->hitBox &&
               HitBoxesScript::TestCollision({&*other->hitBox, 1}, {&*hurtBox, 1}, HitConfirmType::Hit, -mirror);
    };
    const auto& others = opControlsScript->projectiles;
    // One contact is enough, and touching several projectiles in the same step still costs a
    // single hit. Only this projectile pays here; the others count their own loss in their own
    // step.
    if (std::none_of(others.begin(), others.end(), touches)) return;

    if (SceneObject* impact =
            SpawnImpact(data.ImpactPrefabOnProjectile, ImpactPoint(), data.ImpactDurationOnProjectile)) {
        state.HitEffectList.emplace_back(impact);
    }
    Kordo::PlaySound(data.HitProjectileSound);
    // When the last hit is spent, `DoNotDestroyThis` decides between staying in flight without
    // hitting and being retired at the next IsDestroyed check.
    if (--state.totalHits < 1) (data.DoNotDestroyThis ? state.DoNotHit : state.destroyMe) = true;
    // The pause also spaces out clashes: without it, two overlapping projectiles could lose a hit
    // in every step.
    state.isHit = spaceBetweenHits;
}

void ProjectileMoveScript::HitOpponent() {
    ControlsScript& opponent = *opControlsScript;
    const Contact contact = opHitBoxesScript->TestCollisionWithMirror({&*hurtBox, 1}, HitConfirmType::Hit, -mirror);
    if (!contact || !opponent.ValidateHit(*hit)) return;

    // The hit is used up however the opponent answers it, by block, parry or neither.
    if (--state.totalHits < 1) {
        if (data.DoNotDestroyThis) {
            state.DoNotHit = true;
        } else {
            RetireAfter(FramesFromLastHitToEnd / static_cast<float>(Kordo::config->fps));
        }
    }
    // The order sets the priority: a block that fits the hit type wins over a parry, and what
    // neither stops is a strike. A stunned opponent cannot block.
    if (!opponent.IsStunned() && opponent.state.isBlocking && opponent.TestBlockStances(hit->hitType)) {
        LandBlocked(contact);
    } else if (opponent.state.potentialParry > 0 && opponent.TestParryStances(hit->hitType)) {
        LandParried(contact);
    } else {
        LandStrike(contact);
    }
    // For a freeze of 0.1 seconds the projectile pauses for 0.12, so it cannot land its next hit
    // while the victim is still frozen.
    state.isHit = ControlsScript::GetHitFreezingTime(data.hitStrength) * HitPauseFactor;
}

void ProjectileMoveScript::LandBlocked(const Contact& contact) {
    myControlsScript->AddGauge(static_cast<float>(data.gaugeGainOnBlock));
    opControlsScript->AddGauge(static_cast<float>(data.opGaugeGainOnBlock));
    opControlsScript->AddRagePower(data.opRageGainOnBlock);
    opControlsScript->GetHitBlocking(hit, RemainingFramesOnGuard, contact);
    myControlsScript->CastMove(data.moveLinkOnBlock, true, data.forceGrounded);
    // A block shows its effect at the projectile's own position, while strikes and clashes use the
    // front edge from ImpactPoint.
    SpawnImpact(data.ImpactPrefabOnBlock, TPosition(), data.ImpactDurationOnBlock);
}

// Unlike a block or a strike, a parry brings the owner no gauge and spawns no impact effect.
void ProjectileMoveScript::LandParried(const Contact& contact) {
    opControlsScript->AddGauge(static_cast<float>(data.opGaugeGainOnParry));
    opControlsScript->GetHitParry(hit, RemainingFramesOnGuard, contact);
    myControlsScript->CastMove(data.moveLinkOnParry, true, data.forceGrounded);
}

void ProjectileMoveScript::LandStrike(const Contact& contact) {
    ControlsScript& opponent = *opControlsScript;
    myControlsScript->AddGauge(static_cast<float>(data.gaugeGainOnHit));
    opponent.AddGauge(static_cast<float>(data.opGaugeGainOnHit));
    opponent.AddRagePower(data.opRageGainOnHit);
    if (data.obeyDirectionalHit) hit->pushForce.x *= directionVector.x * static_cast<float>(opponent.state.mirror);
    opponent.GetHit(hit, RemainingFramesOnHit, data.hitEffectsOnHit ? contact : std::nullopt);
    // The general link switches forced reactions on; ReactionFor then prefers an entry made for
    // this victim.
    if (data.OpMoveLinkOnHit) opponent.CastMove(ReactionFor(data, *opponent.myInfo), true);
    myControlsScript->CastMove(data.moveLinkOnStrike, true, data.forceGrounded);
    SpawnImpact(data.impactPrefab, ImpactPoint(), data.impactDuration);
}

void ProjectileMoveScript::LeaveCameraReach() {
    const Camera* camera = data.IgnoreBoundary ? nullptr : Camera::Main();
    if (!camera) return;
    const CameraOptions& options = Kordo::config->cameraOptions;
    // With a `maxDistance` of 20 and a boundary of 3, the projectile is flagged once it is 13 or
    // more from the camera. Only the horizontal distance counts.
    const float reach = options.maxDistance / 2 + options.ProjectileBoundary;
    if (Math::Abs(TPosition().x - camera->Object().Position().x) >= reach) state.destroyMe = true;
}

void ProjectileMoveScript::HitGround() {
    // A straight flight that is level or rising cannot come down, so it is not tested. The other
    // kinds always are, because their height can change along the way.
    if (!data.DestroyByHitGround || (data.MovementType == ProjectileMovement::Line && state.movement.y >= 0)) return;
    const Vector3 centre = Object().Position();
    const Vector3 scale = glm::abs(Object().WorldScale());
    // The ground is at height 0. At a largest scale of 2 the sphere has a radius of 1, so a centre
    // at 0.9 touches and one at 1.1 does not. The absolute value lets a mirrored, negative scale
    // count by its size.
    if (centre.y > GroundTestRadius * std::max({scale.x, scale.y, scale.z})) return;
    SpawnImpact(data.ImpactPrefabOnGround, {centre.x, 0, centre.z}, data.ImpactDurationOnGround);
    RetireAfter(0);
    // The retirement only comes in a later frame. Until then this flag makes CanAct fail, so the
    // projectile cannot hit or spawn the ground effect again.
    state.WaitForDestroy = true;
}

// A rectangular box gives its front edge, other shapes the projectile's own position. With a right
// edge of 0.5 at x = 3, `mirror` -1 gives 3.5 and `mirror` 1 gives 2.5.
Vector3 ProjectileMoveScript::ImpactPoint() const {
    const float front = hurtBox->shape == HitBoxShape::rectangle ? hurtBox->rect.Right() : 0;
    return TPosition() + Vector3(front * static_cast<float>(-mirror), 0, 0);
}

SceneObject* ProjectileMoveScript::SpawnImpact(const SceneObject* effect, Vector3 position, float seconds) {
    const Quaternion rotation = Math::Euler(0, 0, static_cast<float>(data.directionAngle));
    SceneObject* impact = SpawnedObjects::Spawn(effect, myControlsScript->playerNum, position, rotation);
    // Without a template nothing is spawned, so callers can pass an effect that is not set.
    if (!impact) return nullptr;
    ParticleMirrorHelp(*impact);
    SpawnedObjects::DestroyObjectAfter(impact, seconds);
    return impact;
}

void ProjectileMoveScript::ParticleMirrorHelp(SceneObject& target) const {
    auto* controller = target.Get<EffectMirrorController>();
    // The owner's present side decides here, not the side stored at the launch.
    if (controller && myControlsScript->state.mirror > 0) controller->SetMirror();
}

void ProjectileMoveScript::RetireAfter(float seconds) {
    SpawnedObjects::DestroyObjectAfter(&Object(), seconds, data.IsFreezeAction);
}
