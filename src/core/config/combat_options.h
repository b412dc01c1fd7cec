/// The configuration's rules for blocking, parrying, bouncing and knock-downs.
#pragma once

#include <vector>

#include "core/config/fight_options.h"
#include "core/fight/button_press.h"
#include "core/fight/hit.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/color.h"
#include "platform/scene/template.h"

// Button n stands n + 2 places after None here and in ParryType, so HoldButton4 and TapButton4 are
// both six places on; an insertion in one list alone breaks this parallel.
KORDO_ENUM(BlockType, None, HoldBack, AutoBlock, HoldButton1, HoldButton2, HoldButton3, HoldButton4, HoldButton5,
           HoldButton6, HoldButton7, HoldButton8, HoldButton9, HoldButton10, HoldButton11, HoldButton12);
KORDO_ENUM(ParryType, None, TapBack, TapForward, TapButton1, TapButton2, TapButton3, TapButton4, TapButton5, TapButton6,
           TapButton7, TapButton8, TapButton9, TapButton10, TapButton11, TapButton12);
KORDO_ENUM(ParryStunType, Fixed, BlockStunPercentage);
KORDO_ENUM(BounceEffectType, General);

// Blocking and parrying are set up side by side, each with its own prefab, kill time, sound and
// hit effects. Both types start as None.
struct BlockOptions {
    BlockType blockType = BlockType::None;
    bool allowAirBlock = false;
    bool ignoreAppliedForceBlock = false;
    Template<> blockPrefab;
    float blockKillTime = 0;
    Ref<AudioClip> blockSound;
    // Check this switch and not the record for content: an untouched blockHitEffects still carries
    // defaults of its own, such as a shake density of 0.8.
    bool overrideBlockHitEffects = false;
    HitTypeOptions blockHitEffects;

    ParryType parryType = ParryType::None;
    /// Seconds for which a tap parries.
    float parryTiming = 0;
    ParryStunType parryStunType = ParryStunType::Fixed;
    int parryStunFrames = 10;
    Template<> parryPrefab;
    float parryKillTime = 0;
    Ref<AudioClip> parrySound;
    bool overrideParryHitEffects = false;
    HitTypeOptions parryHitEffects;
    Color parryColor = Color::Clear();
    bool allowAirParry = false;
    bool highlightWhenParry = false;
    bool resetButtonSequence = false;
    bool easyParry = false;
    bool ignoreAppliedForceParry = false;

    Sizes blockPushForce = Sizes::None;
    std::vector<ButtonPress> pushBlockButtons;

    KORDO_FIELDS(blockType, allowAirBlock, ignoreAppliedForceBlock, blockPrefab, blockKillTime, blockSound,
                 overrideBlockHitEffects, blockHitEffects, parryType, parryTiming, parryStunType, parryStunFrames,
                 parryPrefab, parryKillTime, parrySound, overrideParryHitEffects, parryHitEffects, parryColor,
                 allowAirParry, highlightWhenParry, resetButtonSequence, easyParry, ignoreAppliedForceParry,
                 blockPushForce, pushBlockButtons)
};

/// A stunned fighter's bounce off the ground or a wall.
struct BounceOptions {
    Sizes bounceForce = Sizes::None;
    BounceEffectType PrfabType = BounceEffectType::General;
    Template<> bouncePrefab;
    float bounceKillTime = 2;
    /// Slower impacts do not bounce.
    float minimumBounceForce = 30;
    // A count kept as a float, so a whole-number counter is converted when compared with it. The
    // ground and the wall each have a record of their own in GlobalInfo, so changing this limit
    // for one leaves the other at 2.
    float maximumBounces = 2;
    bool bounceHitBoxes = true;
    bool shakeCamOnBounce = true;
    float shakeDensity = 0.6f;
    Ref<AudioClip> bounceSound;

    KORDO_FIELDS(bounceForce, PrfabType, bouncePrefab, bounceKillTime, minimumBounceForce, maximumBounces,
                 bounceHitBoxes, shakeCamOnBounce, shakeDensity, bounceSound)
};

// The six kinds hold separate copies that start alike: untouched, each one has 2 seconds knocked
// out and 0.6 seconds standing up, 2.6 in all.
struct KnockDownOptions {
    SubKnockdownOptions air;
    SubKnockdownOptions high;
    SubKnockdownOptions highLow;
    SubKnockdownOptions sweep;
    SubKnockdownOptions crumple;
    SubKnockdownOptions wallbounce;
    KORDO_FIELDS(air, high, highLow, sweep, crumple, wallbounce)
};
