/// A character's moves in one combat stance.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/fight/basic_move_reference.h"
#include "core/fight/fighter_states.h"
#include "moves/particle_info.h"
#include "platform/animation/animation_clip.h"
#include "platform/audio/audio_clip.h"

class MoveInfo;

/// An animation that the fighter plays by itself: standing, walking, jumping, guarding, being hit, getting up.
struct BasicMoveInfo {
    static constexpr int ClipCount = 6;

    /// Without `clip1` the fighter lacks this basic move. The others are variants: idle gestures, reactions by hit
    /// strength, or the lying pose after a fall.
    Ref<AnimationClip> clip1, clip2, clip3, clip4, clip5, clip6;
    WrapMode wrapMode = WrapMode::Default;
    float animationSpeed = 1;
    /// The clip is stretched over the jump, stun or delay that it shows.
    bool autoSpeed = true;
    /// Seconds of idling between gestures.
    float restingClipInterval = 6;
    bool overrideBlendingIn = false;
    bool overrideBlendingOut = false;
    float blendingIn = 0;
    float blendingOut = 0;
    bool invincible = false;
    bool disableHeadLook = false;
    bool applyRootMotion = false;
    std::vector<Ref<AudioClip>> soundEffects;
    ParticleInfo particleEffect;
    KORDO_FIELDS(clip1, clip2, clip3, clip4, clip5, clip6, wrapMode, animationSpeed, autoSpeed, restingClipInterval,
                 overrideBlendingIn, overrideBlendingOut, blendingIn, blendingOut, invincible, disableHeadLook,
                 applyRootMotion, soundEffects, particleEffect)

    // Fixed by the record's place in BasicMoves.
    BasicMoveReference reference = BasicMoveReference::Idle;
    /// The name that `clip1` plays under.
    std::string name;

    /// `number` runs from 1 to ClipCount; any other gives the first clip.
    const Ref<AnimationClip>& Clip(int number) const;
    /// The name that clip plays under, such as "idle_2".
    const std::string& ClipName(int number) const;
};

struct BasicMoves {
    /// Gives every basic move its name and reference.
    BasicMoves();

    BasicMoveInfo idle, moveForward, moveBack, crouching;
    BasicMoveInfo takeOff, jumpStraight, jumpBack, jumpForward, fallStraight, fallBack, fallForward, landing;
    BasicMoveInfo blockingCrouchingPose, blockingCrouchingHit, blockingHighPose, blockingHighHit, blockingLowHit;
    BasicMoveInfo blockingAirPose, blockingAirHit;
    BasicMoveInfo parryCrouching, parryHigh, parryLow, parryAir;
    BasicMoveInfo getHitHigh, getHitLow, getHitCrouching, getHitAir, getHitKnockBack;
    BasicMoveInfo getHitHighKnockdown, getHitMidKnockdown, getHitSweep, getHitCrumple;
    BasicMoveInfo groundBounce, standingWallBounce, standingWallBounceKnockdown, airWallBounce;
    BasicMoveInfo fallDown, fallingFromAirHit, fallingFromGroundBounce, airRecovery;
    BasicMoveInfo standUp, standUpFromAirHit, standUpFromKnockBack, standUpFromStandingHighHit;
    BasicMoveInfo standUpFromStandingMidHit, standUpFromSweep, standUpFromCrumple, standUpFromStandingWallBounce;
    BasicMoveInfo standUpFromAirWallBounce, standUpFromGroundBounce;

    bool moveEnabled = true;
    bool jumpEnabled = true;
    bool crouchEnabled = true;
    bool blockEnabled = true;
    bool parryEnabled = true;

    KORDO_FIELDS(idle, moveForward, moveBack, crouching, takeOff, jumpStraight, jumpBack, jumpForward, fallStraight,
                 fallBack, fallForward, landing, blockingCrouchingPose, blockingCrouchingHit, blockingHighPose,
                 blockingHighHit, blockingLowHit, blockingAirPose, blockingAirHit, parryCrouching, parryHigh, parryLow,
                 parryAir, getHitHigh, getHitLow, getHitCrouching, getHitAir, getHitKnockBack, getHitHighKnockdown,
                 getHitMidKnockdown, getHitSweep, getHitCrumple, groundBounce, standingWallBounce,
                 standingWallBounceKnockdown, airWallBounce, fallDown, fallingFromAirHit, fallingFromGroundBounce,
                 airRecovery, standUp, standUpFromAirHit, standUpFromKnockBack, standUpFromStandingHighHit,
                 standUpFromStandingMidHit, standUpFromSweep, standUpFromCrumple, standUpFromStandingWallBounce,
                 standUpFromAirWallBounce, standUpFromGroundBounce, moveEnabled, jumpEnabled, crouchEnabled,
                 blockEnabled, parryEnabled)

    /// Every basic move, in the order in which their clips are registered.
    std::vector<const BasicMoveInfo*> All() const;
};

struct MoveSetData {
    CombatStances combatStance = CombatStances::Stance1;
    Ref<MoveInfo> cinematicIntro;
    Ref<MoveInfo> cinematicOutro;
    /// Played briefly to put the fighter back into its stance.
    Ref<MoveInfo> StandardStatus;
    /// Shared between the copies of a character, so pointers to its basic moves stay valid.
    std::shared_ptr<const BasicMoves> basicMoves;
    /// The last one is tested first.
    std::vector<Ref<MoveInfo>> attackMoves;
    KORDO_FIELDS(combatStance, cinematicIntro, cinematicOutro, StandardStatus, basicMoves, attackMoves)
};
