/// One test of a fighter's state in a rule, and the names of the measurements that rules can test.
#pragma once

#include <string>
#include <string_view>

#include "moves/move_elements.h"

// Serves two purposes: it switches the negation of a condition, and its names are the labels that
// the Attacking, Stunned and Down measurements are compared with.
KORDO_ENUM(AIBoolean, TRUE, FALSE);
// The names are written into rule texts as labels, so renaming a value changes the text of each
// rule that uses it. The same holds for the other enumerations here whose values are tested.
KORDO_ENUM(AIHorizontalMovement, MovingForward, Still, MovingBack);
// `Jumping` is the one value that lets a condition test the jump arc as well.
KORDO_ENUM(AIVerticalMovement, Crouching, Standing, Jumping);
// `Any` is not a label; it leaves the speed out of the rule.
KORDO_ENUM(AIMovementSpeed, Any, VerySlow, Slow, Normal, Fast, VeryFast);
// Runs from the best state to the worst.
KORDO_ENUM(HealthStatus, Healthy, Scratched, LightlyWounded, ModeratelyWounded, SeriouslyWounded, CriticallyWounded,
           AlmostDead, Dead);
// Has no value for any height. A negated `High` therefore denies high blocking alone; it does not
// ask for a fighter who is not blocking.
KORDO_ENUM(AIBlocking, Air, High, Low);
// `Any` comes first and stands for no restriction, so the real grades start at 1. The table of
// damage outputs for reactions depends on this order.
KORDO_ENUM(AIDamage, Any, VeryWeak, Weak, Medium, Strong, VeryStrong);
// Chooses between the two names of each pair of measurements below.
KORDO_ENUM(TargetCharacter, Self, Opponent);
// A new type also needs a case in `AICondition::ToString`, or its conditions come out as empty
// text.
KORDO_ENUM(AIConditionType, Idle, HorizontalMovement, VerticalMovement, HealthStatus, GaugeStatus, Distance, Attacking,
           Blocking, Stunned, Down);

// Holds the settings of all condition types side by side. Those that the chosen type does not use
// keep their values and have no effect on the text.
struct AICondition {
    // `ToString` does not look at this flag and writes the same text either way.
    bool enabled = true;
    /// FALSE negates the test.
    AIBoolean boolean = AIBoolean::TRUE;
    // Whose state is tested, seen from the fighter that follows the rule.
    TargetCharacter targetCharacter = TargetCharacter::Self;
    /// Decides which of the fields below are read.
    AIConditionType conditionType = AIConditionType::Idle;
    AIHorizontalMovement horizontalMovement = AIHorizontalMovement::Still;
    AIVerticalMovement verticalMovement = AIVerticalMovement::Standing;
    // Read only for a horizontal movement other than `Still`.
    AIMovementSpeed movementSpeed = AIMovementSpeed::Any;
    HealthStatus healthStatus = HealthStatus::Healthy;
    GaugeUsage gaugeStatus = GaugeUsage::Any;
    CharacterDistance playerDistance = CharacterDistance::Mid;
    // Read only when `verticalMovement` is `Jumping`.
    JumpArc jumping = JumpArc::Any;
    AIBlocking blocking = AIBlocking::High;
    // Read only for Attacking, together with the two fields that follow. Its own flags and `Any`
    // values decide which properties are tested.
    MoveClassification moveClassification;
    CurrentFrameData moveFrameData = CurrentFrameData::Any;
    AIDamage moveDamage = AIDamage::Any;
    // Names all fifteen fields, so a field added above belongs here too.
    KORDO_FIELDS(enabled, boolean, targetCharacter, conditionType, horizontalMovement, verticalMovement, movementSpeed,
                 healthStatus, gaugeStatus, playerDistance, jumping, blocking, moveClassification, moveFrameData,
                 moveDamage)

    /// Its part of a rule text; empty when it tests nothing.
    std::string ToString() const;

    // These texts stand in the rules, so a measurement must be supplied under exactly the same
    // text to be found. The numbers run from 000 to 039, even for the fighter itself and odd for
    // the opponent.
    static constexpr std::string_view Attacking_Self = "000_Attacking_Self";
    // The texts do not follow one pattern, as the missing underscore here shows. Use the constants
    // and do not build a name from its pieces.
    static constexpr std::string_view Attacking_Opponent = "001_AttackingOpponent";
    static constexpr std::string_view Attacking_AttackType_Self = "002_Attacking_AttackType_Self";
    static constexpr std::string_view Attacking_AttackType_Opponent = "003_Attacking_AttackType_Opponent";
    static constexpr std::string_view Attacking_Damage_Self = "004_Attacking_AIDamage_Self";
    static constexpr std::string_view Attacking_Damage_Opponent = "005_Attacking_AIDamage_Opponent";
    static constexpr std::string_view Attacking_GaugeUsage_Self = "006_Attacking_GaugeUsage_Self";
    static constexpr std::string_view Attacking_GaugeUsage_Opponent = "007_Attacking_GaugeUsage_Opponent";
    static constexpr std::string_view Attacking_HitType_Self = "008_Attacking_HitType_Self";
    static constexpr std::string_view Attacking_HitType_Opponent = "009_Attacking_HitType_Opponent";
    static constexpr std::string_view Attacking_StartupSpeed_Self = "010_Attacking_StartupSpeed_Self";
    static constexpr std::string_view Attacking_StartupSpeed_Opponent = "011_Attacking_StartupSpeed_Opponent";
    static constexpr std::string_view Attacking_RecoverySpeed_Self = "012_Attacking_RecoverySpeed_Self";
    static constexpr std::string_view Attacking_RecoverySpeed_Opponent = "013_Attacking_RecoverySpeed_Opponent";
    static constexpr std::string_view Attacking_HitConfirmType_Self = "014_Attacking_HitConfirmType_Self";
    static constexpr std::string_view Attacking_HitConfirmType_Opponent = "015_Attacking_HitConfirmType_Opponent";
    // The text says `CurrentFrameData` where the constant says `FrameData`; damage and preferable
    // distance also carry the name of their enumeration.
    static constexpr std::string_view Attacking_FrameData_Self = "016_Attacking_CurrentFrameData_Self";
    static constexpr std::string_view Attacking_FrameData_Opponent = "017_Attacking_CurrentFrameData_Opponent";
    static constexpr std::string_view Attacking_PreferableDistance_Self = "018_Attacking_CharacterDistance_Self";
    static constexpr std::string_view Attacking_PreferableDistance_Opponent =
        "019_Attacking_CharacterDistance_Opponent";
    static constexpr std::string_view Blocking_Self = "020_Blocking_Self";
    static constexpr std::string_view Blocking_Opponent = "021_Blocking_Opponent";
    static constexpr std::string_view Distance_Self = "022_Distance_Self";
    static constexpr std::string_view Distance_Opponent = "023_Distance_Opponent";
    // Compared with `TRUE` or `FALSE`, as are the Stunned and plain Attacking pairs.
    static constexpr std::string_view Down_Self = "024_Down_Self";
    static constexpr std::string_view Down_Opponent = "025_Down_Opponent";
    static constexpr std::string_view Gauge_Self = "026_GaugeStatus_Self";
    static constexpr std::string_view Gauge_Opponent = "027_GaugeStatus_Opponent";
    static constexpr std::string_view Health_Self = "028_HealthStatus_Self";
    static constexpr std::string_view Health_Opponent = "029_HealthStatus_Opponent";
    static constexpr std::string_view HorizontalMovement_Self = "030_HorizontalMovement_Self";
    static constexpr std::string_view HorizontalMovement_Opponent = "031_HorizontalMovement_Opponent";
    // Separate from the direction, so a rule can test the direction alone.
    static constexpr std::string_view HorizontalMovementSpeed_Self = "032_HorizontalMovementAIMovementSpeed_Self";
    static constexpr std::string_view HorizontalMovementSpeed_Opponent =
        "033_HorizontalMovementAIMovementSpeed_Opponent";
    static constexpr std::string_view JumpArc_Self = "034_VerticalMovementJumpArc_Self";
    static constexpr std::string_view JumpArc_Opponent = "035_VerticalMovementJumpArc_Opponent";
    static constexpr std::string_view Stunned_Self = "036_Stunned_Self";
    static constexpr std::string_view Stunned_Opponent = "037_Stunned_Opponent";
    static constexpr std::string_view VerticalMovement_Self = "038_VerticalMovement_Self";
    static constexpr std::string_view VerticalMovement_Opponent = "039_VerticalMovement_Opponent";
};

/// Whether it is one of the five distances that have a label.
inline bool IsLabelled(CharacterDistance distance) {
    // When this is false, a Distance condition becomes empty and an Attacking condition drops its
    // preferable distance.
    return distance != CharacterDistance::Any && distance != CharacterDistance::Other;
}
