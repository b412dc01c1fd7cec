/*
 * Turns an authored rule into texts of the form "IF tests THEN rating IS label". ToRules builds
 * the condition once from the events, gets a conclusion for each rating of the reactions, and puts
 * the condition before each of them. The rules generator builds its texts from Is and Group too,
 * so both sources write the same grammar.
 */
#include "fighters/ai/rules/ai_rule.h"

#include <fmt/core.h>

#include "platform/base/strings.h"

std::string AIRule::Is(std::string_view variable, std::string_view label, bool negated) {
    return fmt::format("{}{}{}{}", variable, Rule_IS, negated ? Rule_NOT : "", label);
}

std::string AIRule::Group(std::string_view text, bool negated) {
    return fmt::format("{}{}{}{}", negated ? Rule_NOT : "", Rule_Open_Parenthesis, text, Rule_Close_Parenthesis);
}

std::vector<std::string> AIRule::ForDisplay(std::vector<std::string> rules) {
    constexpr std::pair<const char*, const char*> Connectives[] = {
        {Rule_AND, Debug_AND}, {Rule_Close_Parenthesis, Debug_Close_Parenthesis},
        {Rule_IF, Debug_IF},   {Rule_IS, Debug_IS},
        {Rule_NOT, Debug_NOT}, {Rule_Open_Parenthesis, Debug_Open_Parenthesis},
        {Rule_OR, Debug_OR},   {Rule_THEN, Debug_THEN}};
    for (std::string& rule : rules) {
        for (const auto& [written, displayed] : Connectives) rule = ReplaceAll(rule, written, displayed);
    }
    return rules;
}

std::vector<std::string> AIRule::ToRules() const {
    const std::string condition = ConditionToString();
    // A conclusion without an IF part is no rule, so a rule that tests nothing yields nothing,
    // whatever its reactions are.
    if (condition.empty()) return {};
    std::vector<std::string> rules = ReactionToStrings();
    for (std::string& rule : rules) rule.insert(0, condition);
    return rules;
}

std::string AIRule::ConditionToString() const {
    std::vector<std::string> alternatives;
    for (const AIEvent& event : events) {
        std::vector<std::string> tests;
        for (const AICondition& condition : event.conditions) {
            if (event.enabled && condition.enabled) tests.push_back(condition.ToString());
        }
        // An empty test would leave an AND with nothing beside it. An event with no tests left is
        // dropped, even a FALSE one, so it neither holds nor fails.
        std::erase(tests, "");
        if (!tests.empty()) alternatives.push_back(Group(Join(tests, Rule_AND), event.boolean == AIBoolean::FALSE));
    }
    return alternatives.empty() ? "" : Rule_IF + Join(alternatives, Rule_OR) + Rule_THEN;
}

std::vector<std::string> AIRule::ReactionToStrings() const {
    std::vector<std::string> conclusions;
    for (const AIReaction& reaction : reactions) {
        for (const std::string_view output : reaction.Outputs())
            conclusions.push_back(Is(output, Name(reaction.desirability)));
    }
    return conclusions;
}
