/// The computer opponent that follows a character's rules.
#pragma once

#include "fighters/ai/ai_info.h"
#include "fighters/ai/random_ai.h"

class RuleBasedAI : public RandomAI {
public:
    Ref<AIInfo> GetAIInformation() const { return ai; }
    /// Null for none.
    void SetAIInformation(Ref<AIInfo> rules) { ai = std::move(rules); }

private:
    Ref<AIInfo> ai;
};
