#include "core/ai_settings.h"

#include "core/add_ons.h"
#include "core/config.h"
#include "core/players.h"
#include "core/stored_keys.h"
#include "fighters/ai/rule_based_ai.h"
#include "fighters/character_info.h"
#include "foundation/player_prefs_mgr.h"
#include "input/kordo_controller.h"
#include "platform/base/lists.h"

namespace Kordo {
namespace {

bool isTrainingLevelSelected = false;

Ref<AIDifficultySettings> FindDifficulty(AIDifficultyLevel level) {
    for (const Ref<AIDifficultySettings>& settings : config->aiOptions.difficultySettings) {
        if (settings && settings->difficultyLevel == level) return settings;
    }
    return nullptr;
}

void Select(const Ref<AIDifficultySettings>& settings) {
    if (!settings) return;
    config->aiOptions.selectedDifficulty = settings;
    config->aiOptions.selectedDifficultyLevel = settings->difficultyLevel;
}

/// The rules for that behaviour, or else the character's first.
Ref<AIInfo> RulesOf(const CharacterInfo* character, AIBehavior behavior) {
    if (!character || character->aiInstructionsSet.empty()) return nullptr;
    for (const AIInstructionsSet& instructions : character->aiInstructionsSet) {
        if (behavior != AIBehavior::Any && instructions.behavior == behavior) return instructions.aiInfo;
    }
    return character->aiInstructionsSet.front().aiInfo;
}

void GiveRules(int player, const CharacterInfo* character, AIBehavior behavior) {
    if (!isAiAddonInstalled || !GetCPU(player)) return;
    auto* opponent = dynamic_cast<RuleBasedAI*>(GetController(player)->cpuController());
    if (opponent) opponent->SetAIInformation(RulesOf(character, behavior));
}

}  // namespace

void SetAIEngine(AIEngine engine) { config->aiOptions.engine = engine; }
AIEngine GetAIEngine() { return config->aiOptions.engine; }

void SetAIDifficulty(AIDifficultyLevel level) { SetAIDifficulty(FindDifficulty(level)); }

void SetAIDifficulty(const Ref<AIDifficultySettings>& settings) {
    if (!settings) return;
    Select(settings);
    isTrainingLevelSelected = false;
    const int index = IndexOf(config->aiOptions.difficultySettings, settings);
    if (index >= 0) PlayerPrefsMgr::SetInt(DifficultyLevelKey, index);
}

void SetTrainingAIDifficulty(AIDifficultyLevel level) {
    Select(FindDifficulty(level));
    isTrainingLevelSelected = true;
}

void RestoreStoredAIDifficulty() {
    const auto& configured = config->aiOptions.difficultySettings;
    const int index = PlayerPrefsMgr::GetInt(DifficultyLevelKey, -1);
    SetAIDifficulty(HasIndex(configured, index) ? configured[index] : FindDifficulty(Init_AIDifficulty));
}

void EndTrainingAIDifficulty() {
    if (isTrainingLevelSelected) RestoreStoredAIDifficulty();
}

Ref<AIDifficultySettings> GetAIDifficulty() { return config->aiOptions.selectedDifficulty; }

void SetFuzzyAI(int player, const Ref<CharacterInfo>& character) {
    const Ref<AIDifficultySettings> difficulty = GetAIDifficulty();
    GiveRules(player, character.get(), difficulty ? difficulty->startupBehavior : AIBehavior::Any);
}

void SetAI(int player, const Ref<CharacterInfo>& character) { GiveRules(player, character.get(), AIBehavior::Any); }

}  // namespace Kordo
