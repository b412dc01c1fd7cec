/// What every kind of contact shares: the freeze, the effects and the choice of reaction clip.
#include "core/battle_flow.h"
#include "core/delayed_actions.h"
#include "core/sound.h"
#include "fighters/camera_script.h"
#include "fighters/controls_script.h"
#include "fighters/fight_rules.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"
#include "fighters/projectiles/spawned_objects.h"
#include "platform/render/camera.h"

namespace {

// Factors that stretch the wait before a fighter can be hit again; see getSpaceBetweenHitsTimes.
constexpr BySize SpaceBetweenHits{1.1f, 1.3f, 1.7f};
/// How far a hit that shakes the camera punches it in.
constexpr float CameraPunch = 0.5f;

/// Null for the custom strengths, which freeze nobody.
const HitTypeOptions* FreezeOptions(HitStrengh strength) {
    // Relies on the order of the enum: each strength that has shared options must come no later
    // than Crumple.
    return strength <= HitStrengh::Crumple ? &Rules().hitOptions.ByStrength(strength) : nullptr;
}

const HitTypeOptions* FreezeOptions(const Hit& hit) {
    // A hit's own effects win over its strength, so even a custom strength can freeze when it
    // overrides them.
    return hit.overrideHitEffects ? &hit.hitEffects : FreezeOptions(hit.hitStrength);
}

int ClipNumberFor(HitStrengh strength) {
    switch (strength) {
        case HitStrengh::Medium: return 2;
        case HitStrengh::Heavy: return 3;
        case HitStrengh::Custom1: return 4;
        case HitStrengh::Custom2: return 5;
        case HitStrengh::Custom3: return 6;
        // All other strengths share clip 1, Crumple among them.
        default: return 1;
    }
}

}  // namespace

// shakeCamera must already hold this hit's value, so the effects have to be shown before the
// pause. The animation speed is given as a fraction; HitPauseFor converts it from a percentage.
void ControlsScript::HitPause(float animSpeed) {
    if (const Camera* camera = cameraScript->mainCamera; camera && state.shakeCamera) {
        cameraScript->Displace(camera->Object().Forward() * CameraPunch);
    }
    Physics().state.freeze = true;
    PausePlayAnimation(true, animSpeed);
}

void ControlsScript::HitPauseFor(const Hit& hit) {
    HitPause(GetHitAnimationSpeed(hit) * Percent);
    // The pause ends through a delayed action and not a timer in the state of this class. A hit
    // without freeze options still queues it, with a delay of 0.
    Kordo::DelaySynchronizedAction(Action(this, &ControlsScript::HitUnpause), GetHitFreezingTime(hit));
}

void ControlsScript::HitUnpause() {
    // A freezing camera shot outranks the hit pause. The fighter stays frozen here and is let go
    // by ReleaseCam when the shot ends.
    if (cameraScript->state.cinematicFreeze) return;
    Physics().state.freeze = false;
    MoveSet().RestoreAnimationSpeed();
}

float ControlsScript::GetHitFreezingTime(const Hit& hit) {
    const HitTypeOptions* options = FreezeOptions(hit);
    return options ? options->freezingTime : 0;
}

float ControlsScript::GetHitFreezingTime(HitStrengh hitStrength) {
    const HitTypeOptions* options = FreezeOptions(hitStrength);
    return options ? options->freezingTime : 0;
}

float ControlsScript::GetHitAnimationSpeed(const Hit& hit) {
    const HitTypeOptions* options = FreezeOptions(hit);
    return options ? options->animationSpeed : 0;
}

std::string ControlsScript::GetHitAnimation(const BasicMoveInfo& hitMove, const Hit& hit) {
    return MoveSetScript::GetAnimationString(hitMove, ClipNumberFor(hit.hitStrength));
}

// Called on the fighter being hit, so opInfo describes the attacker. Its continuous hit speed
// replaces the factor from the table when both the attacker and the hit ask for it.
float ControlsScript::getSpaceBetweenHitsTimes(const Hit& hit) const {
    if (opInfo->UseContinueHit && hit.EffectByContinueHitBuff) return opInfo->ContinueHitSpeed;
    return SpaceBetweenHits.Or(1, hit.spaceBetweenHits);
}

void ControlsScript::QueueResetHit(const HitTypeOptions& effects, const Hit& hit, float freezingTime) {
    // With autoHitStop, a freeze of 0.2 seconds and a factor of 1.3 give 0.26 seconds until
    // ResetHit; without it, hitStop takes the place of the freeze.
    const float seconds = (effects.autoHitStop ? freezingTime : effects.hitStop) * getSpaceBetweenHitsTimes(hit);
    Kordo::DelaySynchronizedAction(Action(myHitBoxesScript, &HitBoxesScript::ResetHit), seconds);
}

Vector3 ControlsScript::GetParticleSpawnPoint(HitEffectSpawnPoint spawnPoint, const ContactPoints& locations) {
    // The enum value is the index, so the spawn points must be listed in the same order as the
    // contact points.
    return locations[static_cast<std::size_t>(spawnPoint)];
}

// Only the spark depends on a particle and a contact. The sound and the shake settings are applied
// either way, and the shake flags overwrite those of the previous hit.
SceneObject* ControlsScript::ShowHitEffects(const HitTypeOptions& effects, const Hit& hit, const Contact& location) {
    SceneObject* spark = nullptr;
    if (effects.hitParticle && location) {
        // The hit's own spawn point is used only when it overrides the one in the effects.
        const HitEffectSpawnPoint point = hit.overrideEffectSpawnPoint ? hit.spawnPoint : effects.spawnPoint;
        spark = SpawnedObjects::Spawn(effects.hitParticle, playerNum, GetParticleSpawnPoint(point, *location),
                                      Quaternion(1, 0, 0, 0));
        if (effects.MirrorRightSide) BuffParticleMirror(state.mirror, spark);
        spark->SetParent(Kordo::gameEngine);
        // Destruction is already scheduled here, so a caller may adjust the returned spark but
        // need not remove it.
        DestroyObj(spark, effects.killTime);
    }
    Kordo::PlaySound(effects.hitSound);
    state.shakeCamera = effects.shakeCameraOnHit;
    state.shakeCharacter = effects.shakeCharacterOnHit;
    state.shakeDensity = effects.shakeDensity;
    return spark;
}
