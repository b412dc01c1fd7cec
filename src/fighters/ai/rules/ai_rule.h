/// An author's rule for the computer opponent, and its translation into the texts that the inference system reads.
#pragma once

#include "fighters/ai/rules/ai_reaction.h"

/// Holds when all of its conditions do.
struct AIEvent {
    bool enabled = true;
    /// FALSE negates the whole event.
    AIBoolean boolean = AIBoolean::TRUE;
    std::vector<AICondition> conditions;
    bool conditionsToggle = false;
    KORDO_FIELDS(enabled, boolean, conditions, conditionsToggle)
};

/// When any of its events holds, its reactions have their desirability.
struct AIRule {
    /// A rule without a name is left out.
    std::string ruleName;
    std::vector<AIEvent> events;
    std::vector<AIReaction> reactions;
    /// For an editor's view; like the event's, they have no effect.
    bool debugToggle = false;
    bool eventsToggle = false;
    bool reactionsToggle = false;
    KORDO_FIELDS(ruleName, events, reactions, debugToggle, eventsToggle, reactionsToggle)

    /// One text for each rating that is concluded on.
    std::vector<std::string> ToRules() const;
    /// From IF up to and with THEN; empty when nothing is tested.
    std::string ConditionToString() const;
    std::vector<std::string> ReactionToStrings() const;
    std::vector<std::string> ToDebugInformation() const { return ForDisplay(ToRules()); }

    // Pieces of rule texts.

    static std::string Is(std::string_view variable, std::string_view label, bool negated = false);
    static std::string Group(std::string_view text, bool negated = false);
    /// Puts each OR and THEN on a line of its own.
    static std::vector<std::string> ForDisplay(std::vector<std::string> rules);

    static constexpr const char* Rule_AND = " AND ";
    static constexpr const char* Rule_Close_Parenthesis = ") ";
    static constexpr const char* Rule_IF = "IF ";
    static constexpr const char* Rule_IS = " IS ";
    static constexpr const char* Rule_NOT = " NOT ";
    static constexpr const char* Rule_Open_Parenthesis = " (";
    static constexpr const char* Rule_OR = " OR ";
    static constexpr const char* Rule_THEN = " THEN ";
    static constexpr const char* Debug_AND = Rule_AND;
    static constexpr const char* Debug_Close_Parenthesis = Rule_Close_Parenthesis;
    static constexpr const char* Debug_IF = "IF\t\t";
    static constexpr const char* Debug_IS = Rule_IS;
    static constexpr const char* Debug_NOT = Rule_NOT;
    static constexpr const char* Debug_Open_Parenthesis = Rule_Open_Parenthesis;
    static constexpr const char* Debug_OR = "\nOR\t\t";
    static constexpr const char* Debug_THEN = "\nTHEN\t";
};
