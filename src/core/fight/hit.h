/// One hit of a move or projectile: when and whom it strikes, and what it does to them.
#pragma once

#include <vector>

#include "core/config/hit_options.h"
#include "core/fight/basic_move_reference.h"
#include "core/fight/conditions.h"
#include "core/fight/hit_box.h"

class MoveInfo;

struct Hit {
    /// Frames of the move, both inclusive.
    int activeFramesBegin = 0;
    int activeFramesEnds = 0;
    HitConfirmType hitConfirmType = HitConfirmType::Hit;
    /// What the attacker plays when the throw connects, and when it is escaped.
    Ref<MoveInfo> throwMove;
    Ref<MoveInfo> techMove;
    bool techable = true;
    bool armorBreaker = false;
    /// Connects again whenever the victim can be struck again.
    bool continuousHit = false;
    bool unblockable = false;
    Sizes spaceBetweenHits = Sizes::None;

    // Whom it can strike
    bool groundHit = true;
    bool crouchingHit = true;
    bool airHit = true;
    bool stunHit = true;
    PlayerConditions opponentConditions;
    bool downHit = false;

    // The reaction
    bool resetPreviousHitStun = false;
    bool resetCrumples = false;
    bool overrideHitEffects = false;
    HitTypeOptions hitEffects;
    bool overrideEffectSpawnPoint = false;
    HitEffectSpawnPoint spawnPoint = HitEffectSpawnPoint::StrokeHitBox;
    bool overrideHitAnimationBlend = false;
    float newHitBlendingIn = 0;
    bool overrideAirRecoveryType = false;
    AirRecoveryType newAirRecoveryType = AirRecoveryType::AllowMoves;
    bool instantAirRecovery = false;
    bool overrideHitAnimation = false;
    BasicMoveReference newHitAnimation = BasicMoveReference::HitKnockBack;

    // Stun and damage
    HitStrengh hitStrength = HitStrengh::Weak;
    HitStunType hitStunType = HitStunType::Frames;
    float hitStunOnHit = 0;
    float hitStunOnBlock = 0;
    int frameAdvantageOnHit = 0;
    int frameAdvantageOnBlock = 0;
    bool damageScaling = false;
    DamageType damageType = DamageType::Percentage;
    float damageOnHit = 0;
    float damageOnBlock = 0;
    bool doesntKill = false;
    HitType hitType = HitType::Mid;

    // Forces, with x in the attacker's facing direction. The pushes act on the victim, `appliedForce` on the attacker.
    bool resetPreviousHorizontalPush = false;
    bool resetPreviousVerticalPush = false;
    Vector2 pushForce{0};
    bool resetPreviousHorizontal = false;
    bool resetPreviousVertical = false;
    Vector2 appliedForce{0};
    bool EnableAirForce = false;
    bool ResetPreviousAirHorizontalPush = false;
    bool ResetPreviousAirVerticalPush = false;
    Vector2 PushAirForce{0};
    /// Pushes the attacker back when the victim is at a wall.
    bool cornerPush = true;

    // Bounces
    bool groundBounce = true;
    bool overrideForcesOnGroundBounce = false;
    bool resetGroundBounceHorizontalPush = false;
    bool resetGroundBounceVerticalPush = false;
    Vector2 groundBouncePushForce{0};
    bool wallBounce = false;
    bool knockOutOnWallBounce = false;
    bool overrideForcesOnWallBounce = false;
    bool resetWallBounceHorizontalPush = false;
    bool resetWallBounceVerticalPush = false;
    Vector2 wallBouncePushForce{0};
    bool bounceOnCameraEdge = false;

    bool overrideCameraSpeed = false;
    float newMovementSpeed = 0;
    float newRotationSpeed = 0;
    float cameraSpeedDuration = 0;

    std::vector<HurtBox> hurtBoxes;
    /// Each is off unless it names both body parts.
    PullIn pullEnemyIn;
    PullIn pullSelfIn;
    bool EffectByContinueHitBuff = false;

    struct State {
        /// The hit has connected in this run of its move.
        bool disabled = false;
        KORDO_STATE_FIELDS(disabled)
    } state;

    KORDO_FIELDS(activeFramesBegin, activeFramesEnds, hitConfirmType, throwMove, techMove, techable, armorBreaker,
                 continuousHit, unblockable, spaceBetweenHits, groundHit, crouchingHit, airHit, stunHit,
                 opponentConditions, downHit, resetPreviousHitStun, resetCrumples, overrideHitEffects, hitEffects,
                 overrideEffectSpawnPoint, spawnPoint, overrideHitAnimationBlend, newHitBlendingIn,
                 overrideAirRecoveryType, newAirRecoveryType, instantAirRecovery, overrideHitAnimation, newHitAnimation,
                 hitStrength, hitStunType, hitStunOnHit, hitStunOnBlock, frameAdvantageOnHit, frameAdvantageOnBlock,
                 damageScaling, damageType, damageOnHit, damageOnBlock, doesntKill, hitType,
                 resetPreviousHorizontalPush, resetPreviousVerticalPush, pushForce, resetPreviousHorizontal,
                 resetPreviousVertical, appliedForce, EnableAirForce, ResetPreviousAirHorizontalPush,
                 ResetPreviousAirVerticalPush, PushAirForce, cornerPush, groundBounce, overrideForcesOnGroundBounce,
                 resetGroundBounceHorizontalPush, resetGroundBounceVerticalPush, groundBouncePushForce, wallBounce,
                 knockOutOnWallBounce, overrideForcesOnWallBounce, resetWallBounceHorizontalPush,
                 resetWallBounceVerticalPush, wallBouncePushForce, bounceOnCameraEdge, overrideCameraSpeed,
                 newMovementSpeed, newRotationSpeed, cameraSpeedDuration, hurtBoxes, pullEnemyIn, pullSelfIn,
                 EffectByContinueHitBuff)
};
