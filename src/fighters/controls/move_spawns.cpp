/// What a move puts into the world: projectiles and particle effects.
#include "core/battle_flow.h"
#include "core/players.h"
#include "fighters/controls/timeline.h"
#include "fighters/controls_script.h"
#include "fighters/effects/effect_mirror_controller.h"
#include "fighters/fight_rules.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/projectiles/projectile_move_script.h"
#include "fighters/projectiles/spawned_objects.h"
#include "moves/move_info.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/render/particle_system.h"
#include "platform/render/trails.h"

namespace {

/// How long the effects of a skipped intro linger.
constexpr float IntroEffectSeconds = 0.1f;
constexpr float TrailFadeSeconds = 0.1f;

// The move's name alone decides, so renaming a move can switch the rage bookkeeping in Launch and
// LaunchProjectiles on or off.
bool IsRageMove(const MoveInfo& move) { return Contains(move.moveName, "Rage"); }

// An empty name and an unknown bone both give null and one log entry. Callers test the result and
// leave the effect or projectile under the parent it already had.
SceneObject* FindBone(const ControlsScript& fighter, const std::string& name) {
    SceneObject* bone = name.empty() ? nullptr : fighter.character->FindDescendant(name);
    if (!bone) Log::ErrorOnce("Please check follow bone name");
    return bone;
}

// Projectiles

/// Stands in for the template of a projectile that only carries buffs.
const SceneObject* InvisibleProjectile() {
    static Handle<SceneObject> empty;
    // Made on first need and kept in the static handle, so later buff projectiles share one
    // template. An empty handle leads to a new one.
    if (!empty) empty = SceneObject::Create("BuffProjectile");
    return empty;
}

const SceneObject* TemplateOf(const ControlsScript& fighter, const Projectile& projectile) {
    const int color = fighter.playerNum == 1 ? Kordo::P1SelectColor : Kordo::P2SelectColor;
    const SceneObject* variant = nullptr;
    if (projectile.HaveToOverrideSkinProjectile && HasIndex(projectile.SkinProjectiles, color)) {
        variant = projectile.SkinProjectiles[color];
    } else if (fighter.state.rageParticleIsUsing && projectile.overrideRagedParticle) {
        variant = projectile.overrideProjectilePrefab;
    }
    if (variant) return variant;
    return projectile.projectilePrefab ? projectile.projectilePrefab.Get() : InvisibleProjectile();
}

Vector3 LaunchPoint(const ControlsScript& fighter, const Projectile& projectile) {
    // Only x turns with the fighter: with mirror -1, an offset of (2, 1, 0) becomes (-2, 1, 0).
    const Vector3 offset = projectile.MoveOffSet * Vector3(fighter.state.mirror, 1, 1);
    Vector3 point = fighter.HitBoxes().GetPosition(projectile.bodyPart) + offset;
    // The bindings come after the offset and overwrite it, so on a bound axis MoveOffSet has no
    // effect.
    if (projectile.BindPosX) point.x = fighter.opponent->Position().x;
    if (projectile.BindPosY) point.y = fighter.opponent->Position().y;
    if (projectile.fixedZAxis) point.z = 0;
    return point;
}

void UseCounter(ControlsState& state, const Projectile& projectile) {
    if (!projectile.EnableCountLimit) return;
    const auto counter = state.DynamicCountSet.find(projectile.CountName);
    // A CountName without an entry is passed over silently, and the projectile still launches.
    if (counter != state.DynamicCountSet.end()) counter->second.Set(-1);
}

// Launch passes the projectile's live copy here, so the move's gains replace those of the copy and
// the move's own projectile data stays as it was.
void TakeGainsFrom(const MoveInfo& move, Projectile& projectile) {
    projectile.gaugeGainOnHit = move.gaugeGainOnHit;
    projectile.gaugeGainOnBlock = move.gaugeGainOnBlock;
    projectile.opGaugeGainOnHit = move.opGaugeGainOnHit;
    projectile.opGaugeGainOnBlock = move.opGaugeGainOnBlock;
    projectile.opGaugeGainOnParry = move.opGaugeGainOnParry;
    projectile.opRageGainOnHit = move.OPRageOnHit;
    projectile.opRageGainOnBlock = move.OPRageOnBlock;
}

/// A new rage move's projectiles replace those of the last.
void DropEarlierRageProjectiles(ControlsScript& fighter) {
    ControlsState& state = fighter.state;
    // The flag goes up only when a set is complete or a new move forces it, so the projectiles of
    // one set do not destroy each other while they are still being launched one by one.
    if (!state.rageProjectileCreated) return;
    for (SceneObject* earlier : state.rageProjectileObj) fighter.DestroyObj(earlier);
    state.rageProjectileObj.clear();
    state.rageProjectileCreated = false;
    state.rageProjectileCount = 0;
}

void Launch(ControlsScript& fighter, const MoveInfo& move, const Projectile& projectile) {
    ControlsState& state = fighter.state;
    UseCounter(state, projectile);
    const Vector3 point = LaunchPoint(fighter, projectile);
    // Has to run before the new object is listed at the end of this function, or the new one would
    // be destroyed along with the old.
    if (IsRageMove(move)) DropEarlierRageProjectiles(fighter);

    const Quaternion rotation = Math::Euler(0, 0, static_cast<float>(projectile.directionAngle));
    SceneObject& object = *SpawnedObjects::Spawn(TemplateOf(fighter, projectile), fighter.playerNum, point, rotation);
    if (projectile.EnableMirror) ControlsScript::BuffParticleMirror(state.mirror, &object);

    // The template may carry no script of its own, as with the bare invisible one, so it is added
    // when absent.
    ProjectileMoveScript& live = *object.GetOrAdd<ProjectileMoveScript>();
    // A copy, so that the changes below stay with this one projectile.
    live.data = projectile;
    TakeGainsFrom(move, live.data);
    live.mirror = state.mirror;
    live.myControlsScript = &fighter;
    live.opControlsScript = fighter.opControlsScript;
    live.opHitBoxesScript = fighter.opHitBoxesScript;
    object.SetParent(projectile.FollowPlayer ? &fighter.Object() : Kordo::gameEngine.Get());
    // Comes after the data, the facing, both fighters and the first parent are set, so that Init
    // finds them in place. Fields that Init needs belong above this call.
    live.Init();
    fighter.projectiles.emplace_back(&live);
    // The bone replaces the parent chosen above, so FollowBone wins over FollowPlayer. If the bone
    // is not found, the earlier parent stays.
    if (SceneObject* bone = projectile.FollowBone ? FindBone(fighter, projectile.FollowBoneName) : nullptr) {
        object.SetParent(bone);
    }

    if (!IsRageMove(move)) return;
    state.rageProjectileObj.emplace_back(&object);
    // With three projectiles in the move, the third launch raises the flag, and the next rage
    // launch then clears all three and counts from 0 again.
    if (++state.rageProjectileCount == Count(move.projectiles)) state.rageProjectileCreated = true;
}

// Particle effects

void AttachWeaponTrail(const ControlsScript& fighter, const ParticleInfo& info, SceneObject& effect, Vector3 position) {
    if (SceneObject* bone = FindBone(fighter, info.BoneName)) effect.SetParent(bone, false);
    // Clears the place the effect was spawned at, so that it sits exactly on its parent before the
    // trail's end points are set.
    effect.SetLocalPlace(Vector3(0), Quaternion(1, 0, 0, 0), Vector3(1));
    const WeaponTrail* trail = effect.GetInChildren<WeaponTrail>();
    if (!trail) return;
    // Without a body part to start from, the offsets are along the bone.
    const auto place = [&](SceneObject* point, Vector3 offset) {
        // Following a bone, the offset is local to the point's parent. Otherwise it is added to
        // the body part's position that StartParticle passed in. Either end point may be absent.
        if (!point) return;
        if (info.Behaviour == ParticleBehaviour::FollowBone) {
            point->SetLocalPosition(offset);
        } else {
            point->SetPosition(position + offset);
        }
    };
    place(trail->pointStart, info.BodyPartStartOffset);
    place(trail->pointEnd, info.BodyPartEndOffset);
}

void AttachToBone(const ControlsScript& fighter, const ParticleInfo& info, SceneObject& effect) {
    // The mirror bone is used only when the fighter's mirror is positive and a name is given;
    // otherwise FollowBoneName serves both facings.
    const bool usesMirrorBone = fighter.state.mirror > 0 && !info.MirrorFollowBoneName.empty();
    SceneObject* bone = FindBone(fighter, usesMirrorBone ? info.MirrorFollowBoneName : info.FollowBoneName);
    if (!bone) return;
    effect.SetParent(bone);
    // Replaces the position from the spawn, which had the offset turned to the fighter's facing;
    // here the offset is taken as it stands, in the bone's space.
    effect.SetLocalPosition(info.offSet);
    // Without these two flags the effect keeps the rotation and scale that it has after the change
    // of parent.
    if (info.IsNormalRotation) effect.SetLocalRotation(info.prefab->LocalRotation());
    if (info.IsNormalScale) effect.SetLocalScale(info.prefab->LocalScale());
}

void MirrorParticle(const ControlsScript& fighter, const ParticleInfo& info, SceneObject& effect) {
    // The controller gets its settings first, because BuffParticleMirror ends in SetMirror or
    // UnMirror on that same controller.
    if (auto* mirroring = effect.Get<EffectMirrorController>()) {
        mirroring->Binding = info.BindingBone;
        mirroring->MirrorQuaternionVector = info.MirrorQuaternionVector;
        mirroring->MirrorEulerAngles = info.MirrorEulerAngles;
    }
    if (info.MirrorRightSide) ControlsScript::BuffParticleMirror(fighter.state.mirror, &effect);
}

SceneObject* StartParticle(ControlsScript& fighter, const ParticleInfo& info) {
    const bool followsBone = info.Behaviour == ParticleBehaviour::FollowBone;
    const Vector3 position = followsBone ? fighter.TPosition() : fighter.HitBoxes().GetPosition(info.bodyPart);
    SceneObject* effect = SpawnedObjects::Spawn(info.prefab, fighter.playerNum,
                                                position + fighter.InFacing(info.offSet), info.prefab->LocalRotation());
    // Effects timed in seconds get their end scheduled here. Those timed in frames are ended by
    // CustomParticle, which compares DelCastingFrame on each call.
    if (info.DurationType == ParticleTimeType::Time) SpawnedObjects::DestroyObjectAfter(effect, info.duration, true);
    // Weapon trails leave early: neither `stick` nor the mirroring below applies to them.
    if (info.Type == ParticleType::XWeaponTrail) {
        AttachWeaponTrail(fighter, info, *effect, position);
        return effect;
    }

    // This parent is provisional for an effect that follows a bone: AttachToBone replaces it,
    // unless the bone is missing.
    effect->SetParent(info.stick ? &fighter.Object() : Kordo::gameEngine.Get());
    if (followsBone) AttachToBone(fighter, info, *effect);
    if (info.Type == ParticleType::OrrinParticle) MirrorParticle(fighter, info, *effect);
    return effect;
}

void StopLooping(const SceneObject& effect) {
    for (ParticleSystem* particles : effect.GetAllInChildren<ParticleSystem>()) particles->loop = false;
}

/// False for a kind of effect that cannot be told to end.
bool LetDieDown(const MoveParticleEffect& effect) {
    const ParticleType type = effect.particleEffect.Type;
    // Nothing is left to end, so the answer is true even for a Spine effect, and no warning
    // follows.
    if (!effect.instance) return true;
    if (type == ParticleType::OrrinParticle) StopLooping(*effect.instance);
    if (type == ParticleType::XWeaponTrail) {
        for (WeaponTrail* trail : effect.instance->GetAllInChildren<WeaponTrail>())
            trail->StopSmoothly(TrailFadeSeconds);
    }
    return type != ParticleType::Spine;
}

}  // namespace

void LaunchProjectiles(ControlsScript& fighter, MoveInfo& move) {
    // On the first frame this makes an earlier set count as complete, even if it was cut short, so
    // this move's first launch clears it away.
    if (move.state.currentFrame == 1 && move.OverrideMoveOnRaged && IsRageMove(move)) {
        fighter.state.rageProjectileCreated = true;
    }
    CastDue(move.projectiles, move.state.currentFrame, [&](const Projectile& projectile) {
        // A projectile with neither a prefab nor a buff is skipped; one with only a buff launches
        // with the invisible template.
        if (projectile.projectilePrefab || projectile.Enable_BuffEffect) Launch(fighter, move, projectile);
    });
}

void RetireParticles(ControlsScript& fighter, MoveInfo& move) {
    for (MoveParticleEffect& effect : move.particleEffects) {
        // UnactiveSelf marks an effect as already ended, here or by its frame limit in
        // CustomParticle, so it is not ended twice.
        if (!effect.casted || !effect.instance || effect.UnactiveSelf) continue;
        // Until the intro has been played the effects belong to it, and they are removed after 0.1
        // s instead of being left to run out.
        if (fighter.state.introPlayed) {
            LetDieDown(effect);
        } else {
            fighter.DestroyObj(effect.instance, IntroEffectSeconds);
        }
        effect.UnactiveSelf = true;
    }
}

// Timed effects wait for their casting frame and start once; with any other usingParticleType,
// each call starts every effect that has a prefab and stores the new instance over the last.
void ControlsScript::CustomParticle(std::span<MoveParticleEffect> particleEffects, UsingParticleType usingParticleType,
                                    const MoveInfo& move) {
    const bool isTimed = usingParticleType == UsingParticleType::MoveParticle;
    const int frame = move.state.currentFrame;
    for (MoveParticleEffect& effect : particleEffects) {
        const ParticleInfo& info = effect.particleEffect;
        // Uses >= so that a skipped frame does not lose the effect; `casted` keeps it from
        // starting again. With castingFrame 5 and DelCastingFrame 20, a jump from frame 4 to 6
        // still starts it, and it is told to end from frame 20 on.
        if (info.prefab && (!isTimed || (!effect.casted && frame >= effect.castingFrame))) {
            effect.casted = true;
            effect.instance = StartParticle(*this, info);
        }
        if (isTimed && effect.casted && !effect.UnactiveSelf && info.DurationType == ParticleTimeType::Frame &&
            frame >= effect.DelCastingFrame) {
            if (!LetDieDown(effect)) Log::WarningOnce("Do not support the particle type");
            effect.UnactiveSelf = true;
        }
    }
}

void ControlsScript::DestroyObj(SceneObject* spawned) { SpawnedObjects::DestroyObject(spawned); }

void ControlsScript::DestroyObj(SceneObject* spawned, float seconds) {
    SpawnedObjects::DestroyObjectAfter(spawned, seconds);
}

void ControlsScript::AddAllObjStack(SceneObject* spawned) {
    if (spawned) SpawnedObjects::AddAllStackObj(*spawned, playerNum);
}
