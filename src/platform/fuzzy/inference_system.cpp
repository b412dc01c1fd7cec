/*
 * Compiles rule texts into trees of terms and evaluates them against the current inputs. AddRule
 * makes a RuleParser for each text; it appends terms to the list shared by all rules and gives the
 * output a rule with the position of its topmost term. Evaluate follows these positions through
 * Strength. Variables must be added before the rules that name them, because names are resolved
 * during parsing, while SetInput may change values at any time without parsing again.
 */
#include "platform/fuzzy/inference_system.h"

#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

/// Recursive descent: AND binds more tightly than OR. After the first fault it only winds down.
class InferenceSystem::RuleParser {
public:
    RuleParser(InferenceSystem& system, std::string_view text)
        : system(system), words(Split(ReplaceAll(ReplaceAll(text, "(", " ( "), ")", " ) "), ' ')) {
        // Neighbouring spaces leave empty words. They have to go, since an empty word from Take
        // means the end of the text.
        std::erase(words, "");
    }

    /// Adds the rule, or else gives what is wrong with it.
    std::string Parse() {
        Expect("IF");
        const int condition = ParseOr();
        Expect("THEN");
        const auto output = system.outputs.find(Take());
        if (output == system.outputs.end()) return Fail("unknown output");
        Expect("IS");
        const FuzzySet conclusion = ParseLabel(output->second.variable);
        if (!Take().empty()) Fail("expected the end");
        // Stored last, so a fault anywhere in the text keeps the rule out. Of the conclusion only
        // the centre is kept, which is all that Evaluate needs.
        if (fault.empty()) output->second.rules.push_back({condition, conclusion.Centre()});
        return fault;
    }

private:
    // Like the other parsing methods for conditions, returns the position of the term it built.
    // Chains group from the left: a OR b OR c becomes Or(Or(a, b), c).
    int ParseOr() {
        int term = ParseAnd();
        while (Accept("OR")) term = Add({Term::Kind::Or, term, ParseAnd()});
        return term;
    }

    int ParseAnd() {
        int term = ParseFactor();
        while (Accept("AND")) term = Add({Term::Kind::And, term, ParseFactor()});
        return term;
    }

    // NOT takes just the next factor, so NOT a AND b means (NOT a) AND b; brackets start again at
    // OR.
    int ParseFactor() {
        if (Accept("NOT")) return Add({Term::Kind::Not, ParseFactor()});
        if (!Accept("(")) return ParseClause();
        const int group = ParseOr();
        Expect(")");
        return group;
    }

    int ParseClause() {
        const auto input = system.inputPositions.find(Take());
        if (input == system.inputPositions.end()) {
            Fail("unknown input");
            // A placeholder position. The recorded fault keeps Parse from storing a rule that
            // would use it.
            return 0;
        }
        Expect("IS");
        const bool isNegated = Accept("NOT");
        const int clause = Add({Term::Kind::Is, input->second, 0, ParseLabel(system.inputs[input->second].variable)});
        return isNegated ? Add({Term::Kind::Not, clause}) : clause;
    }

    FuzzySet ParseLabel(const LinguisticVariable& variable) {
        const FuzzySet* label = variable.FindLabel(Take());
        if (!label) Fail("unknown label");
        return label ? *label : FuzzySet();
    }

    // Terms refer to each other by position because the vector may move its elements as it grows.
    // Operands are added before the term that joins them, so they have lower positions.
    int Add(const Term& term) {
        system.terms.push_back(term);
        return Count(system.terms) - 1;
    }

    /// Empty at the end.
    std::string_view Take() { return taken = HasIndex(words, next) ? std::string_view(words[next++]) : ""; }

    // Takes the word only if it matches. The final Take is there to move on; a matched word is not
    // empty, so it does not change the result.
    bool Accept(std::string_view word) { return HasIndex(words, next) && words[next] == word && !Take().empty(); }

    void Expect(std::string_view word) {
        if (Take() != word) Fail(fmt::format("expected {}", word));
    }

    // Keeps the first fault only and quotes the word taken last, which is empty when the text
    // ended too soon.
    const std::string& Fail(std::string_view what) {
        if (fault.empty()) fault = fmt::format("{} at \"{}\"", what, taken);
        return fault;
    }

    InferenceSystem& system;
    std::vector<std::string> words;
    int next = 0;
    std::string_view taken;
    std::string fault;
};

void InferenceSystem::AddInputVariable(LinguisticVariable variable) {
    // The count before the push is the position that the new input gets, and the name is read
    // before the variable is moved away.
    inputPositions[variable.name] = Count(inputs);
    inputs.push_back({std::move(variable)});
}

void InferenceSystem::AddOutputVariable(LinguisticVariable variable) {
    Output& output = outputs[variable.name];
    output.variable = std::move(variable);
}

bool InferenceSystem::AddRule(const std::string& name, std::string_view text) {
    const std::string fault = RuleParser(*this, text).Parse();
    if (!fault.empty()) {
        Log::Error("{}: {} in: {}", name, fault, text);
        return false;
    }
    ruleNames.push_back(name);
    return true;
}

const LinguisticVariable* InferenceSystem::GetInputVariable(std::string_view name) const {
    const auto position = inputPositions.find(name);
    return position == inputPositions.end() ? nullptr : &inputs[position->second].variable;
}

void InferenceSystem::SetInput(std::string_view name, float value) {
    const auto position = inputPositions.find(name);
    if (position == inputPositions.end()) return Log::ErrorOnce("{} is not an input variable.", name);
    inputs[position->second].value = value;
}

InferenceSystem::Ratings InferenceSystem::Evaluate(std::span<const std::string_view> outputNames,
                                                   float defaultValue) const {
    Ratings ratings;
    for (const std::string_view name : outputNames) {
        const auto output = outputs.find(name);
        if (output == outputs.end()) {
            Log::ErrorOnce("{} is not an output variable.", name);
            continue;
        }
        // Strengths of 0.5 and 1 with centres 80 and 20 give (40 + 20) / 2 = 30. The sum is
        // divided by the number of fired rules, not by their total strength, so a lone rule of
        // strength 0.1 and centre 80 gives 8.
        float sum = 0;
        float fired = 0;
        for (const Rule& rule : output->second.rules) {
            const float strength = Strength(rule.condition);
            sum += strength * rule.conclusion;
            if (strength > 0) ++fired;
        }
        ratings.emplace(name, fired > 0 ? sum / fired : defaultValue);
    }
    return ratings;
}

// Recursion ends at the Is terms, which read the input's current value. For operands of 0.5 and
// 0.4, And gives 0.2 and Or gives 0.5.
float InferenceSystem::Strength(int position) const {
    const Term& term = terms[position];
    switch (term.kind) {
        case Term::Kind::Is: return inputs[term.first].variable.Membership(term.label, inputs[term.first].value);
        case Term::Kind::Not: return 1 - Strength(term.first);
        case Term::Kind::And: return Strength(term.first) * Strength(term.second);
        case Term::Kind::Or: return std::max(Strength(term.first), Strength(term.second));
    }
    return 0;
}
