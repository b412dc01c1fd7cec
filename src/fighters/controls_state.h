/// Everything that a frame can change in a fighter's controller. Snapshots copy it whole.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/fight/button_press.h"
#include "core/fight/fighter_states.h"
#include "core/fight/hit.h"

/// How many uses of a limited projectile are left.
struct DynamicCount {
    int MaxCount = 0;
    int CurrentCount = 0;

    DynamicCount() = default;
    explicit DynamicCount(int maxCount) : DynamicCount(maxCount, maxCount) {}
    DynamicCount(int maxCount, int currentCount) : MaxCount(maxCount), CurrentCount(currentCount) {}

    /// Adds to the count, within 0 and the maximum.
    void Set(int value) { CurrentCount = Math::Clamp(CurrentCount + value, 0, MaxCount); }
    void Re() { CurrentCount = MaxCount; }

    KORDO_FIELDS(MaxCount, CurrentCount)
};

/// Stands for "no direction held".
inline constexpr ButtonPress NoDirection = ButtonPress::Start;

/// Times are in seconds.
struct ControlsState {
    // Posture
    /// -1 left of the opponent, facing +x; 1 right of it.
    int mirror = -1;
    PossibleStates currentState = PossibleStates::Stand;
    SubStates currentSubState = SubStates::Resting;
    BasicMoveReference currentBasicMove = BasicMoveReference::Idle;
    /// The model's heading in degrees; its sign flips with the side.
    float standardYRotation = 0;
    /// The distance to the opponent, as a share of the greatest possible.
    float normalizedDistance = 0;
    /// 0 at take-off, 1 at landing.
    float normalizedJumpArc = 0;
    float horizontalForce = 0;
    bool applyRootMotion = false;
    bool ignoreCollisionMass = false;
    bool headLookEnabled = true;
    float afkTimer = 0;

    // The match
    bool firstStepDone = false;
    bool introPlayed = false;
    bool outroPlayed = false;
    int roundsWon = 0;
    bool isDead = false;
    /// This fighter landed the round's first hit, in that frame.
    bool firstHit = false;
    std::int64_t firstHitFrame = 0;

    // Input
    /// The diagonal and the single direction held last.
    ButtonPress BevelButtonPress = NoDirection;
    ButtonPress AxisHeldDownButton = NoDirection;
    /// The next input first puts a gap into the button sequence.
    bool IsAddButtonPressNone = false;
    std::map<ButtonPress, ButtonHoldDownData> ButtonHoldDown;

    // Moves. A running or stored move is this fighter's own copy.
    Ref<MoveInfo> currentMove;
    Ref<MoveInfo> storedMove;
    float storedMoveTime = 0;
    /// The move that made contact last, and whether it counts as having hit.
    Ref<MoveInfo> tempMoveInfo;
    bool tempBeenHits = false;
    /// The running throw is past the point where it can be escaped.
    bool IsCanNotTechable = false;
    std::map<std::string, DynamicCount> DynamicCountSet;
    /// The camera of a Prefab shot.
    Handle<SceneObject> emulatedCam;

    // Guard
    bool isBlocking = false;
    bool blockStunned = false;
    /// An attack that came now would raise the guard.
    bool potentialBlock = false;
    /// What is left of the parry window.
    float potentialParry = 0;
    /// The parry highlight is on.
    bool lit = false;

    // Being hit
    float stunTime = 0;
    float hitStunDeceleration = 0;
    std::shared_ptr<Hit> currentHit;
    std::string currentHitAnimation;
    /// The opponent's move that caused the stun.
    Ref<MoveInfo> StunnedOpMove;
    std::optional<PullIn> activePullIn;
    bool isAirRecovering = false;
    AirRecoveryType airRecoveryType = AirRecoveryType::AllowMoves;
    StandUpOptions standUpOverride = StandUpOptions::None;
    /// The combo that this fighter is receiving.
    int comboHits = 0;
    float comboDamage = 0;
    float comboHitDamage = 0;
    int airJuggleHits = 0;
    int consecutiveCrumple = 0;

    // Shaking. The density is both its strength and its remaining time; a negative one stops it.
    float shakeDensity = 0;
    bool shakeCharacter = false;
    bool shakeCamera = false;
    bool ShakeAnimation = false;

    // Rage
    /// Rage mode is active.
    bool rageParticleIsUsing = false;
    /// Its effects have been switched on.
    bool rageParticleUsed = false;
    bool isAddingMaterialRaged = false;
    float RageParticleCurrentFrame = 0;
    /// The side for which the effects are mirrored.
    int rageMirror = -1;
    /// Indices of the effects that wait for their frame.
    std::vector<int> processDisplay;
    bool startRageParticleProcess = false;
    bool rageProjectileCreated = false;
    int rageProjectileCount = 0;
    std::vector<Handle<SceneObject>> rageProjectileObj;

    // Written by buffs
    /// Moves that cannot start.
    std::vector<std::string> blockadeMoves;
    bool DoBlockadeMove = false;
    /// Moves whose applied force is replaced, each by the force of the same index.
    std::vector<std::string> effectForceMove;
    std::vector<Vector2> effectForce;
    bool DoEffectForce = false;

    KORDO_FIELDS(mirror, currentState, currentSubState, currentBasicMove, standardYRotation, normalizedDistance,
                 normalizedJumpArc, horizontalForce, applyRootMotion, ignoreCollisionMass, headLookEnabled, afkTimer,
                 firstStepDone, introPlayed, outroPlayed, roundsWon, isDead, firstHit, firstHitFrame, BevelButtonPress,
                 AxisHeldDownButton, IsAddButtonPressNone, ButtonHoldDown, currentMove, storedMove, storedMoveTime,
                 tempMoveInfo, tempBeenHits, IsCanNotTechable, DynamicCountSet, emulatedCam, isBlocking, blockStunned,
                 potentialBlock, potentialParry, lit, stunTime, hitStunDeceleration, currentHit, currentHitAnimation,
                 StunnedOpMove, activePullIn, isAirRecovering, airRecoveryType, standUpOverride, comboHits, comboDamage,
                 comboHitDamage, airJuggleHits, consecutiveCrumple, shakeDensity, shakeCharacter, shakeCamera,
                 ShakeAnimation, rageParticleIsUsing, rageParticleUsed, isAddingMaterialRaged, RageParticleCurrentFrame,
                 rageMirror, processDisplay, startRageParticleProcess, rageProjectileCreated, rageProjectileCount,
                 rageProjectileObj, blockadeMoves, DoBlockadeMove, effectForceMove, effectForce, DoEffectForce)
};
