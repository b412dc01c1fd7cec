/// Small records of the configuration that shape every fight: turning, combos, knock-downs and the debug overlay.
#pragma once

#include <string>
#include <vector>

#include "core/fight/button_press.h"
#include "core/fight/hit_types.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/vector.h"

class MoveInfo;

/// Which lines the debug overlay shows for a fighter.
struct CharacterDebugInfo {
    bool toggle = false;
    bool currentMove = true;
    bool position = true;
    bool lifePoints = true;
    bool currentState = false;
    bool currentSubState = false;
    bool stunTime = true;
    bool comboHits = true;
    bool comboDamage = true;
    bool inputs = true;
    bool buttonSequence = false;
    bool aiWeightList = false;

    KORDO_FIELDS(toggle, currentMove, position, lifePoints, currentState, currentSubState, stunTime, comboHits,
                 comboDamage, inputs, buttonSequence, aiWeightList)
};

/// When and how fighters turn to face each other.
struct CharacterRotationOptions {
    bool autoMirror = true;
    bool rotateWhileJumping = false;
    bool rotateOnMoveOnly = false;
    bool fixRotationWhenStunned = false;
    bool fixRotationWhenBlocking = true;
    bool fixRotationOnHit = true;
    float rotationSpeed = 10;
    float mirrorBlending = 0.1f;

    KORDO_FIELDS(autoMirror, rotateWhileJumping, rotateOnMoveOnly, fixRotationWhenStunned, fixRotationWhenBlocking,
                 fixRotationOnHit, rotationSpeed, mirrorBlending)
};

KORDO_ENUM(ComboDisplayMode, ShowDuringComboExecution, ShowAfterComboExecution);
KORDO_ENUM(AirJuggleDeteriorationType, ComboHits, AirHits);

struct ComboOptions {
    ComboDisplayMode comboDisplayMode = ComboDisplayMode::ShowDuringComboExecution;
    /// How much each further hit of a combo loses.
    Sizes hitStunDeterioration = Sizes::None;
    Sizes damageDeterioration = Sizes::None;
    Sizes airJuggleDeterioration = Sizes::None;
    /// Frames that deterioration leaves of a stun which is counted in frames.
    float minHitStun = 1;
    float minDamage = 5;
    float minPushForce = 5;
    int maxConsecutiveCrumple = 1;
    AirJuggleDeteriorationType airJuggleDeteriorationType = AirJuggleDeteriorationType::ComboHits;
    bool neverAirRecover = false;
    AirRecoveryType airRecoveryType = AirRecoveryType::CantMove;
    bool resetFallingForceOnHit = true;
    int maxCombo = 99;
    /// A launch that is faster than this plays the knock-back reaction.
    float knockBackMinForce = 0;
    bool neverCornerPush = false;
    /// Makes every stunned fighter weigh `juggleWeight`.
    bool fixJuggleWeight = true;
    float juggleWeight = 200;

    KORDO_FIELDS(comboDisplayMode, hitStunDeterioration, damageDeterioration, airJuggleDeterioration, minHitStun,
                 minDamage, minPushForce, maxConsecutiveCrumple, airJuggleDeteriorationType, neverAirRecover,
                 airRecoveryType, resetFallingForceOnHit, maxCombo, knockBackMinForce, neverCornerPush, fixJuggleWeight,
                 juggleWeight)
};

/// One kind of knock-down. Times are in seconds.
struct SubKnockdownOptions {
    float knockedOutTime = 2;
    float standUpTime = 0.6f;
    int hideHitBoxesOnFrame = 10;
    /// Invincible while standing up.
    bool hideHitBoxes = false;
    bool editorToggle = false;
    bool hasQuickStand = false;
    Vector2 predefinedPushForce{0};
    std::vector<ButtonPress> quickStandButtons;
    float minQuickStandTime = 0;
    bool hasDelayedStand = false;
    std::vector<ButtonPress> delayedStandButtons;
    float maxDelayedStandTime = 0;

    KORDO_FIELDS(knockedOutTime, standUpTime, hideHitBoxesOnFrame, hideHitBoxes, editorToggle, hasQuickStand,
                 predefinedPushForce, quickStandButtons, minQuickStandTime, hasDelayedStand, delayedStandButtons,
                 maxDelayedStandTime)
};

/// The computer opponent's distance bands, as shares of the greatest distance.
struct DistanceDefinitions {
    float veryClose = 0.05f;
    float close = 0.25f;
    float mid = 0.5f;
    float far = 0.75f;
    float veryFar = 0.95f;

    KORDO_FIELDS(veryClose, close, mid, far, veryFar)
};

/// What the announcer says at a combo of that many hits.
struct ComboAnnouncer {
    Ref<AudioClip> audio;
    int hits = 0;

    KORDO_FIELDS(audio, hits)
};

/// The move that one character plays in place of another.
struct CharacterSpecificMoves {
    Ref<MoveInfo> move;
    std::string characterName;

    KORDO_FIELDS(move, characterName)
};
