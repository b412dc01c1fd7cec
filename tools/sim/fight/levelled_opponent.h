/// The game has one selected difficulty. This opponent selects its own around everything that it does.
#pragma once

#include "fighters/ai/rule_based_ai.h"

class LevelledOpponent : public RuleBasedAI {
public:
    /// Takes over a computer-driven side of the running battle.
    static void Install(int player, AIDifficultyLevel level);

    void DoUpdate() override;
    void DoFixedUpdate() override;

private:
    void OnGameBegin() override;

    AIDifficultyLevel level = AIDifficultyLevel::Normal;
};
