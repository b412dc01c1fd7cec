/// Choosing the computer opponent's engine, difficulty and rules.
#pragma once

#include "core/config/ai_options.h"

class CharacterInfo;

namespace Kordo {

/// In force until the player chooses.
inline constexpr AIDifficultyLevel Init_AIDifficulty = AIDifficultyLevel::Normal;

void SetAIEngine(AIEngine engine);
AIEngine GetAIEngine();

/// Selects the first configured settings of that level, if there are any.
void SetAIDifficulty(AIDifficultyLevel level);
/// Configured settings are also stored as the player's choice.
void SetAIDifficulty(const Ref<AIDifficultySettings>& settings);
/// Selects a level for the training dummy and leaves the player's choice as it is stored.
void SetTrainingAIDifficulty(AIDifficultyLevel level);
/// Selects the player's stored choice again.
void RestoreStoredAIDifficulty();
/// The same, but only if the training dummy's level is in force.
void EndTrainingAIDifficulty();
Ref<AIDifficultySettings> GetAIDifficulty();

/// Gives a computer-driven side the character's rules for the selected difficulty's start-up behaviour.
void SetFuzzyAI(int player, const Ref<CharacterInfo>& character);
/// The same, always with the character's first rules.
void SetAI(int player, const Ref<CharacterInfo>& character);

}  // namespace Kordo
