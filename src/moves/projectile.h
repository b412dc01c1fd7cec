/// A projectile as a move describes it: how it is launched, how it flies and what it does on contact.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/fight_options.h"
#include "core/fight/hit.h"
#include "core/fight/hit_box.h"
#include "core/fight/move_enums.h"
#include "moves/block_area.h"
#include "moves/particle_infos.h"
#include "platform/animation/curve.h"
#include "platform/audio/audio_clip.h"

class MoveInfo;

KORDO_ENUM(EffectTarget, Self, Opponent, Both);
KORDO_ENUM(CollisionTargetSystem, BuffSystem, OtherSystem);
KORDO_ENUM(SPEED_TYPE, LINE, CURVE);
KORDO_ENUM(DurationType, None, Slope);
KORDO_ENUM(ProjectileMovement, Line, Bezier, Curve);
KORDO_ENUM(BezierTagetType, Oponent, MySelf);

struct Projectile {
    // Launch
    int castingFrame = 1;
    Template<> projectilePrefab;
    ProjectilePrefabType Type = ProjectilePrefabType::General;
    PlaygroundParticleInfo PlaygroundInfo;
    bool overrideRagedParticle = false;
    Template<> overrideProjectilePrefab;
    bool HaveToOverrideSkinProjectile = false;
    std::vector<Template<>> SkinProjectiles;
    BodyPart bodyPart = BodyPart::none;
    /// Positive x is backward.
    Vector3 MoveOffSet{0};
    /// Along the launch direction's axes; positive x is forward.
    Vector3 castingOffSet{0};
    /// Starts at the opponent's x or y.
    bool BindPosX = false;
    bool BindPosY = false;
    bool fixedZAxis = false;
    bool FollowBone = false;
    std::string FollowBoneName;
    /// Moves with its owner, and always counts as touching it.
    bool FollowPlayer = false;
    bool OnSelfPos = false;
    bool EnableMirror = false;
    /// Takes one use of the owner's counter `CountName`, and with `CountOnDestory` gives it back when retired.
    bool EnableCountLimit = false;
    std::string CountName;
    bool CountOnDestory = true;

    // Flight
    ProjectileMovement MovementType = ProjectileMovement::Line;
    /// Units per second.
    int speed = 20;
    SPEED_TYPE SpeedType = SPEED_TYPE::LINE;
    AnimationCurve SpeedCurve;
    /// Degrees above the horizontal, unless `BindAngle` aims at the opponent's `TargetOpBodypary`.
    int directionAngle = 0;
    bool BindAngle = false;
    BodyPart TargetOpBodypary = BodyPart::upperTorso;
    BezierTagetType TagetType = BezierTagetType::Oponent;
    Vector2 BezierOffset{1};
    Vector2 BezierOpOffset{0};
    Vector2 BezierMyOffset{0};
    bool LookAt = false;
    /// With `Slope`, a Bezier flight takes Slope.x seconds per unit between the fighters, plus Slope.y.
    ::DurationType DurationType = ::DurationType::None;
    Vector2 Start{1};
    Vector2 End{0};
    Vector2 Slope{1};

    // Lifetime
    /// Seconds.
    float duration = 0;
    bool IsFreezeAction = false;
    /// Lives as long as its owner's rage mode, whatever `duration` is.
    bool DestroyWhenRageDone = false;
    /// Stays, harmless, when its hits are used up.
    bool DoNotDestroyThis = false;
    bool DestroyByHitSelf = false;
    bool DestroyByHitGround = false;
    bool IgnoreBoundary = false;

    // Status effects
    bool Enable_BuffEffect = false;
    std::vector<std::string> EffectName;
    EffectTarget m_EffectTarget = EffectTarget::Self;
    CollisionTargetSystem self_CollisionTarget = CollisionTargetSystem::BuffSystem;
    CollisionTargetSystem op_CollisionTarget = CollisionTargetSystem::BuffSystem;

    // Contact
    std::optional<HitBox> hitBox;
    /// Without it the projectile never acts.
    std::optional<HurtBox> hurtBox;
    std::optional<BlockArea> blockableArea;
    /// Seconds before it can collide.
    float DelayCollision = 0;
    bool DoNotHit = false;
    /// Clashes with the opponent's projectiles.
    bool projectileCollision = false;
    bool unblockable = false;
    int totalHits = 1;
    Sizes spaceBetweenHits = Sizes::None;

    // The hit
    bool groundHit = false;
    bool airHit = false;
    bool downHit = false;
    HitStrengh hitStrength = HitStrengh::Weak;
    HitType hitType = HitType::Mid;
    bool armorBreaker = false;
    DamageType damageType = DamageType::Percentage;
    float damageOnHit = 0;
    float damageOnBlock = 0;
    bool damageScaling = false;
    bool resetPreviousHitStun = true;
    /// Frames.
    int hitStunOnHit = 0;
    int hitStunOnBlock = 0;
    Vector2 pushForce{0};
    /// The push follows the flight direction.
    bool obeyDirectionalHit = true;
    bool resetPreviousHorizontalPush = true;
    bool resetPreviousVerticalPush = false;
    bool EnableAirForce = false;
    bool ResetPreviousAirHorizontalPush = false;
    bool ResetPreviousAirVerticalPush = false;
    Vector2 PushAirForce{0};

    // Effects, each with its life in seconds
    bool hitEffectsOnHit = true;
    bool overrideHitEffects = false;
    HitTypeOptions hitEffects;
    Template<> impactPrefab;
    float impactDuration = 1;
    Template<> ImpactPrefabOnBlock;
    float ImpactDurationOnBlock = 1;
    Template<> ImpactPrefabOnProjectile;
    float ImpactDurationOnProjectile = 1;
    Template<> ImpactPrefabOnGround;
    float ImpactDurationOnGround = 1;
    Ref<AudioClip> HitProjectileSound;

    // Moves that a contact starts
    Ref<MoveInfo> OpMoveLinkOnHit;
    std::vector<::CharacterSpecificMoves> CharacterSpecificMoves;
    Ref<MoveInfo> moveLinkOnStrike;
    Ref<MoveInfo> moveLinkOnBlock;
    Ref<MoveInfo> moveLinkOnParry;
    bool forceGrounded = false;

    // For editing tools; play ignores them.
    bool OpMovesToggle = false;
    bool moveLinksToggle = false;
    bool damageOptionsToggle = false;
    bool hitStunOptionsToggle = false;
    bool preview = false;

    KORDO_FIELDS(castingFrame, projectilePrefab, Type, PlaygroundInfo, overrideRagedParticle, overrideProjectilePrefab,
                 HaveToOverrideSkinProjectile, SkinProjectiles, bodyPart, MoveOffSet, castingOffSet, BindPosX, BindPosY,
                 fixedZAxis, FollowBone, FollowBoneName, FollowPlayer, OnSelfPos, EnableMirror, EnableCountLimit,
                 CountName, CountOnDestory, MovementType, speed, SpeedType, SpeedCurve, directionAngle, BindAngle,
                 TargetOpBodypary, TagetType, BezierOffset, BezierOpOffset, BezierMyOffset, LookAt, DurationType, Start,
                 End, Slope, duration, IsFreezeAction, DestroyWhenRageDone, DoNotDestroyThis, DestroyByHitSelf,
                 DestroyByHitGround, IgnoreBoundary, Enable_BuffEffect, EffectName, m_EffectTarget,
                 self_CollisionTarget, op_CollisionTarget, hitBox, hurtBox, blockableArea, DelayCollision, DoNotHit,
                 projectileCollision, unblockable, totalHits, spaceBetweenHits, groundHit, airHit, downHit, hitStrength,
                 hitType, armorBreaker, damageType, damageOnHit, damageOnBlock, damageScaling, resetPreviousHitStun,
                 hitStunOnHit, hitStunOnBlock, pushForce, obeyDirectionalHit, resetPreviousHorizontalPush,
                 resetPreviousVerticalPush, EnableAirForce, ResetPreviousAirHorizontalPush,
                 ResetPreviousAirVerticalPush, PushAirForce, hitEffectsOnHit, overrideHitEffects, hitEffects,
                 impactPrefab, impactDuration, ImpactPrefabOnBlock, ImpactDurationOnBlock, ImpactPrefabOnProjectile,
                 ImpactDurationOnProjectile, ImpactPrefabOnGround, ImpactDurationOnGround, HitProjectileSound,
                 OpMoveLinkOnHit, CharacterSpecificMoves, moveLinkOnStrike, moveLinkOnBlock, moveLinkOnParry,
                 forceGrounded, OpMovesToggle, moveLinksToggle, damageOptionsToggle, hitStunOptionsToggle, preview)

    bool casted = false;
    // Taken from the move at every launch.
    int gaugeGainOnHit = 0;
    int gaugeGainOnBlock = 0;
    int opGaugeGainOnHit = 0;
    int opGaugeGainOnBlock = 0;
    int opGaugeGainOnParry = 0;
    float opRageGainOnHit = 0;
    float opRageGainOnBlock = 0;
};
