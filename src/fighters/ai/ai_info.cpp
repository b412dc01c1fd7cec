/*
 * Builds a fuzzy inference system from an AI's definitions and rules, and looks up desirability
 * scores. GenerateInferenceSystem starts a new system on each call, adds the input variables, then
 * the output variables, and finally the rules. Generated rules go in before the user's own. A
 * single refused rule makes the whole build fail, so the caller gets either a system with all its
 * rules or nothing.
 */
#include "fighters/ai/ai_info.h"

#include "platform/base/lists.h"

float AIInfo::GetDesirabilityScore(AIDesirability desirability) const {
    const auto scores = aiDefinitions.desirability.Scores();
    // A value outside the score table counts as 0 instead of reading past its end.
    return HasIndex(scores, static_cast<int>(desirability)) ? scores[static_cast<int>(desirability)] : 0;
}

std::optional<InferenceSystem> AIInfo::GenerateInferenceSystem() const {
    InferenceSystem system;
    AddInputs(system);
    for (const std::string_view output : AllOutputs()) system.AddOutputVariable(DefineOutputVariable(output));
    // AddRules may stop halfway, so the partly filled local system is dropped here.
    if (!AddRules(system)) return std::nullopt;
    return system;
}

void AIInfo::AddInputs(InferenceSystem& system) const {
    using C = AICondition;
    // One row serves both fighters: the same define function and the same range put self and
    // opponent on one scale. A new measurement needs both names in its row.
    const struct {
        std::string_view self;
        std::string_view opponent;
        Variable (AIInfo::*define)(std::string_view, float, float) const;
        float start;
        float end;
    } measurements[] = {
        {C::Attacking_Self, C::Attacking_Opponent, &AIInfo::DefineBooleanVariable, -1, 1},
        {C::Attacking_AttackType_Self, C::Attacking_AttackType_Opponent, &AIInfo::DefineAttackTypeVariable, -1, 6},
        {C::Attacking_Damage_Self, C::Attacking_Damage_Opponent, &AIInfo::DefineDamageVariable, 0, 1},
        {C::Attacking_GaugeUsage_Self, C::Attacking_GaugeUsage_Opponent, &AIInfo::DefineGaugeVariable, -1, 4},
        {C::Attacking_HitConfirmType_Self, C::Attacking_HitConfirmType_Opponent, &AIInfo::DefineHitConfirmTypeVariable,
         -1, 1},
        {C::Attacking_StartupSpeed_Self, C::Attacking_StartupSpeed_Opponent, &AIInfo::DefineFrameSpeedVariable, -1, 4},
        {C::Attacking_RecoverySpeed_Self, C::Attacking_RecoverySpeed_Opponent, &AIInfo::DefineFrameSpeedVariable, -1,
         4},
        {C::Attacking_HitType_Self, C::Attacking_HitType_Opponent, &AIInfo::DefineHitTypeVariable, -1, 7},
        {C::Attacking_FrameData_Self, C::Attacking_FrameData_Opponent, &AIInfo::DefineFrameDataVariable, -1, 3},
        {C::Attacking_PreferableDistance_Self, C::Attacking_PreferableDistance_Opponent,
         &AIInfo::DefineDistanceVariable, 0, 1},
        {C::Blocking_Self, C::Blocking_Opponent, &AIInfo::DefineBlockingVariable, -1, 2},
        {C::Distance_Self, C::Distance_Opponent, &AIInfo::DefineDistanceVariable, 0, 1},
        {C::Down_Self, C::Down_Opponent, &AIInfo::DefineBooleanVariable, -1, 1},
        {C::Gauge_Self, C::Gauge_Opponent, &AIInfo::DefineGaugeVariable, -1, 4},
        {C::Health_Self, C::Health_Opponent, &AIInfo::DefineHealthVariable, 0, 1},
        {C::HorizontalMovement_Self, C::HorizontalMovement_Opponent, &AIInfo::DefineHorizontalMovementVariable, -1, 2},
        {C::HorizontalMovementSpeed_Self, C::HorizontalMovementSpeed_Opponent, &AIInfo::DefineMovementSpeedVariable, 0,
         100},
        {C::JumpArc_Self, C::JumpArc_Opponent, &AIInfo::DefineJumpArcVariable, 0, 1},
        {C::Stunned_Self, C::Stunned_Opponent, &AIInfo::DefineBooleanVariable, -1, 1},
        {C::VerticalMovement_Self, C::VerticalMovement_Opponent, &AIInfo::DefineVerticalMovementVariable, 0, 2},
    };
    // All self variables go in before the opponent's. With 20 rows, Attacking_Self is the first
    // input added and Attacking_Opponent the twenty-first.
    for (const auto& m : measurements) system.AddInputVariable((this->*m.define)(m.self, m.start, m.end));
    for (const auto& m : measurements) system.AddInputVariable((this->*m.define)(m.opponent, m.start, m.end));
}

bool AIInfo::AddRules(InferenceSystem& system) const {
    int generated = 0;
    for (const std::string& text : rulesGenerator.GenerateRules()) {
        // The counter goes up before it is used, so the first generated rule is number 1.
        if (!system.AddRule("Generated Rule: " + std::to_string(++generated), text)) return false;
    }
    for (const AIRule& rule : aiRules) {
        // A rule without a name is skipped silently and does not make the build fail.
        if (rule.ruleName.empty()) continue;
        const std::vector<std::string> texts = rule.ToRules();
        for (int i = 0; i < Count(texts); ++i) {
            // One user rule can expand to several texts, which need distinct names: a rule
            // "Punish" with two texts gives "User Rule: Punish_1" and "User Rule: Punish_2", but
            // with one text just "User Rule: Punish".
            const std::string number = Count(texts) == 1 ? "" : "_" + std::to_string(i + 1);
            if (!system.AddRule("User Rule: " + rule.ruleName + number, texts[i])) return false;
        }
    }
    return true;
}
