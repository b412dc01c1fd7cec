/*
 * Writes one condition as the text of a rule. `ToString` picks the measurements that belong to the
 * condition's type and hands them to `Tests`, which chooses the fighter's side, leaves out tests
 * that do not apply and joins the rest with AND. A negated condition is negated as a whole.
 * Stunned and Down differ, as there the boolean is itself the label to compare with.
 */
#include "fighters/ai/rules/ai_condition.h"

#include "fighters/ai/rules/ai_rule.h"
#include "platform/base/strings.h"

namespace {

using C = AICondition;

/// Collects tests of one fighter that must all hold.
class Tests {
public:
    explicit Tests(const AICondition& condition)
        : isOfSelf(condition.targetCharacter == TargetCharacter::Self),
          isNegated(condition.boolean == AIBoolean::FALSE) {}

    /// A test that stands alone takes the negation itself.
    std::string Single(std::string_view self, std::string_view opponent, NamedEnum auto label) const {
        // One test needs no group around it, so the negation goes straight into it.
        return AIRule::Is(isOfSelf ? self : opponent, Name(label), isNegated);
    }
    Tests& Add(std::string_view self, std::string_view opponent, NamedEnum auto label, bool applies = true) {
        // A test that does not apply leaves no trace in the text; this is how a value of `Any`
        // comes to mean no restriction.
        if (applies) texts.push_back(AIRule::Is(isOfSelf ? self : opponent, Name(label)));
        return *this;
    }
    // Ignores the negation, for tests whose label already carries it.
    std::string Plain() const { return Join(texts, AIRule::Rule_AND); }
    // The group makes the negation cover the joined tests. A negated Idle reads as not (standing
    // and still), which a fighter who crouches without moving fulfils; negating each test
    // separately would exclude him.
    std::string All() const { return isNegated ? AIRule::Group(Plain(), true) : Plain(); }

private:
    bool isOfSelf;
    bool isNegated;
    std::vector<std::string> texts;
};

// The first test is added unconditionally, so the text is not empty even when every property is
// left open. Damage and frame data come from the condition itself, the other properties from its
// move classification.
std::string AttackingText(const AICondition& condition) {
    const MoveClassification& move = condition.moveClassification;
    return Tests(condition)
        .Add(C::Attacking_Self, C::Attacking_Opponent, AIBoolean::TRUE)
        .Add(C::Attacking_FrameData_Self, C::Attacking_FrameData_Opponent, condition.moveFrameData,
             condition.moveFrameData != CurrentFrameData::Any)
        .Add(C::Attacking_AttackType_Self, C::Attacking_AttackType_Opponent, move.attackType, !move.anyAttackType)
        .Add(C::Attacking_HitConfirmType_Self, C::Attacking_HitConfirmType_Opponent, move.hitConfirmType,
             !move.anyHitConfirmType)
        .Add(C::Attacking_StartupSpeed_Self, C::Attacking_StartupSpeed_Opponent, move.startupSpeed,
             move.startupSpeed != FrameSpeed::Any)
        .Add(C::Attacking_RecoverySpeed_Self, C::Attacking_RecoverySpeed_Opponent, move.recoverySpeed,
             move.recoverySpeed != FrameSpeed::Any)
        .Add(C::Attacking_HitType_Self, C::Attacking_HitType_Opponent, move.hitType, !move.anyHitType)
        .Add(C::Attacking_Damage_Self, C::Attacking_Damage_Opponent, condition.moveDamage,
             condition.moveDamage != AIDamage::Any)
        .Add(C::Attacking_GaugeUsage_Self, C::Attacking_GaugeUsage_Opponent, move.gaugeUsage,
             move.gaugeUsage != GaugeUsage::Any)
        .Add(C::Attacking_PreferableDistance_Self, C::Attacking_PreferableDistance_Opponent, move.preferableDistance,
             IsLabelled(move.preferableDistance))
        .All();
}

}  // namespace

std::string AICondition::ToString() const {
    Tests tests(*this);
    switch (conditionType) {
        case AIConditionType::Idle:
            // Idle has no measurement of its own; it means standing and still at once.
            return tests.Add(VerticalMovement_Self, VerticalMovement_Opponent, AIVerticalMovement::Standing)
                .Add(HorizontalMovement_Self, HorizontalMovement_Opponent, AIHorizontalMovement::Still)
                .All();
        case AIConditionType::HorizontalMovement:
            // The speed is only tested for a moving fighter. With `Still`, a speed left over in
            // the field is ignored.
            return tests.Add(HorizontalMovement_Self, HorizontalMovement_Opponent, horizontalMovement)
                .Add(HorizontalMovementSpeed_Self, HorizontalMovementSpeed_Opponent, movementSpeed,
                     horizontalMovement != AIHorizontalMovement::Still && movementSpeed != AIMovementSpeed::Any)
                .All();
        case AIConditionType::VerticalMovement:
            // The arc only counts for a jump, and `Any` and `Other` add no test for it.
            return tests.Add(VerticalMovement_Self, VerticalMovement_Opponent, verticalMovement)
                .Add(JumpArc_Self, JumpArc_Opponent, jumping,
                     verticalMovement == AIVerticalMovement::Jumping && jumping != JumpArc::Any &&
                         jumping != JumpArc::Other)
                .All();
        case AIConditionType::HealthStatus: return tests.Single(Health_Self, Health_Opponent, healthStatus);
        case AIConditionType::GaugeStatus: return tests.Single(Gauge_Self, Gauge_Opponent, gaugeStatus);
        case AIConditionType::Distance:
            // Without a label there is nothing to compare with, so the condition yields no text.
            return IsLabelled(playerDistance) ? tests.Single(Distance_Self, Distance_Opponent, playerDistance) : "";
        case AIConditionType::Attacking: return AttackingText(*this);
        case AIConditionType::Blocking: return tests.Single(Blocking_Self, Blocking_Opponent, blocking);
        // `FALSE` is written as the label here. Using `All` would negate it a second time and turn
        // "not stunned" into "stunned".
        case AIConditionType::Stunned: return tests.Add(Stunned_Self, Stunned_Opponent, boolean).Plain();
        case AIConditionType::Down: return tests.Add(Down_Self, Down_Opponent, boolean).Plain();
    }
    return "";
}
