/// Fuzzy rules over named inputs and outputs. AND is the product, OR the maximum and NOT 1 - x.
///
///     IF distance IS Close AND NOT (health IS Low OR guard IS NOT Up) THEN attack IS Desirable
#pragma once

#include <map>
#include <optional>
#include <span>

#include "platform/fuzzy/linguistic_variable.h"

class InferenceSystem {
public:
    using Ratings = std::map<std::string, float, std::less<>>;

    void AddInputVariable(LinguisticVariable variable);
    void AddOutputVariable(LinguisticVariable variable);
    /// Parses the text, once. False, logged, when it is malformed or names an unknown variable or label.
    bool AddRule(const std::string& name, std::string_view text);
    /// In the order of adding.
    const std::vector<std::string>& RuleNames() const { return ruleNames; }

    /// Null when there is no such input. Valid until the next is added.
    const LinguisticVariable* GetInputVariable(std::string_view name) const;
    /// An unknown name is logged.
    void SetInput(std::string_view name, float value);

    /// For each name, the mean over its rules that fire of their strength times the centre of the concluded label;
    /// `defaultValue` when none fires. An unknown name is logged and left out.
    Ratings Evaluate(std::span<const std::string_view> outputNames, float defaultValue) const;

private:
    class RuleParser;

    struct Input {
        LinguisticVariable variable;
        float value = 0;
    };
    /// A node of a rule's condition.
    struct Term {
        enum class Kind { Is, Not, And, Or };
        Kind kind = Kind::Is;
        /// For Is an input and its label; otherwise the operands, as positions in `terms`.
        int first = 0;
        int second = 0;
        FuzzySet label;
    };
    struct Rule {
        int condition = 0;
        float conclusion = 0;
    };
    struct Output {
        LinguisticVariable variable;
        std::vector<Rule> rules;
    };

    float Strength(int term) const;

    std::vector<Input> inputs;
    std::map<std::string, int, std::less<>> inputPositions;
    std::map<std::string, Output, std::less<>> outputs;
    std::vector<Term> terms;
    std::vector<std::string> ruleNames;
};
