/// Choosing the computer opponent's engine and difficulty. The rules that it plays by are given in
/// fighters/ai/computer_players.h.
#pragma once

#include "core/config/ai_options.h"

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

}  // namespace Kordo
