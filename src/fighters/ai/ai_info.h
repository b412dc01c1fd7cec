/// A character's rules for the computer opponent, and the inference system that they stand for.
#pragma once

#include "core/config/ai_definitions.h"
#include "fighters/ai/rules/ai_rules_generator.h"
#include "platform/fuzzy/inference_system.h"

// Holds one rule set as data, and turns it into the variables that rules are matched against. The
// Define functions come in two sorts: those for enum members mark exact points, while the graded
// scales draw overlapping sets around peaks.
class AIInfo : public Asset {
public:
    std::string instructionsName;
    /// With both on, the fighter's debug text lists the weights of its last choice.
    bool debugMode = false;
    // Shows nothing unless the configuration's own debug mode is on as well.
    bool debug_ReactionWeight = false;
    // Attack moves are weighed by the aggressiveness set here, the other reactions by the one in
    // the tuning of the moment.
    AIAdvancedOptions advancedOptions;
    AIRulesGenerator rulesGenerator;
    std::vector<AIRule> aiRules;
    // Peaks of the graded scales. Each label's set ends at its neighbours' peaks, so the peaks of
    // one scale have to ascend.
    AIDefinitions aiDefinitions;
    KORDO_FIELDS(instructionsName, debugMode, debug_ReactionWeight, advancedOptions, rulesGenerator, aiRules,
                 aiDefinitions)

    /// Nothing, logged, when a rule text is rejected.
    std::optional<InferenceSystem> GenerateInferenceSystem() const;
    float GetDesirabilityScore(AIDesirability desirability) const;

private:
    using Variable = LinguisticVariable;

    void AddInputs(InferenceSystem& system) const;
    bool AddRules(InferenceSystem& system) const;

    Variable DefineBooleanVariable(std::string_view name, float start, float end) const;
    Variable DefineAttackTypeVariable(std::string_view name, float start, float end) const;
    Variable DefineGaugeVariable(std::string_view name, float start, float end) const;
    Variable DefineHitConfirmTypeVariable(std::string_view name, float start, float end) const;
    Variable DefineFrameSpeedVariable(std::string_view name, float start, float end) const;
    Variable DefineHitTypeVariable(std::string_view name, float start, float end) const;
    Variable DefineFrameDataVariable(std::string_view name, float start, float end) const;
    Variable DefineBlockingVariable(std::string_view name, float start, float end) const;
    Variable DefineHorizontalMovementVariable(std::string_view name, float start, float end) const;
    Variable DefineJumpArcVariable(std::string_view name, float start, float end) const;
    Variable DefineVerticalMovementVariable(std::string_view name, float start, float end) const;
    // Damage is measured as a share of the victim's whole life, so the peaks are shares too, not
    // life points.
    Variable DefineDamageVariable(std::string_view name, float start, float end) const;
    Variable DefineDistanceVariable(std::string_view name, float start, float end) const;
    Variable DefineHealthVariable(std::string_view name, float start, float end) const;
    Variable DefineMovementSpeedVariable(std::string_view name, float start, float end) const;
    // Takes no range, because every rating is described on the same scale of 0 to 1.
    Variable DefineOutputVariable(std::string_view name) const;
};
