/*
 * Hands a side over to the computer, and gives its opponent logic the character's rules. Both rule
 * setters go through GiveRules, which differs only in the behaviour it asks RulesOf for. Rules
 * reach only a side that already counts as computer-driven, so that has to be settled first.
 */
#include "fighters/ai/computer_players.h"

#include "core/add_ons.h"
#include "core/ai_settings.h"
#include "core/battle_flow.h"
#include "fighters/ai/rule_based_ai.h"
#include "fighters/character_info.h"
#include "fighters/controls_script.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"

namespace Kordo {
namespace {

/// The rules for that behaviour, or else the character's first.
Ref<AIInfo> RulesOf(const CharacterInfo* character, AIBehavior behavior) {
    if (!character || character->aiInstructionsSet.empty()) return nullptr;
    for (const AIInstructionsSet& instructions : character->aiInstructionsSet) {
        if (behavior != AIBehavior::Any && instructions.behavior == behavior) return instructions.aiInfo;
    }
    // A request for Any always ends here, as does a behaviour that the character has no set for.
    return character->aiInstructionsSet.front().aiInfo;
}

void GiveRules(int player, const CharacterInfo* character, AIBehavior behavior) {
    if (!isAiAddonInstalled || !GetCPU(player)) return;
    // A side driven by another kind of computer controller fails this cast and keeps what it has.
    auto* opponent = dynamic_cast<RuleBasedAI*>(GetController(player)->cpuController());
    if (opponent) opponent->SetAIInformation(RulesOf(character, behavior));
}

}  // namespace

void SetCPU(int player, bool cpuToggle) {
    if (KordoController* controller = GetController(player)) controller->isCPU = cpuToggle;
    if (ControlsScript* fighter = GetControlsScript(player)) fighter->IsCPU = cpuToggle;
}

void SetFuzzyAI(int player, const Ref<CharacterInfo>& character) {
    const Ref<AIDifficultySettings> difficulty = GetAIDifficulty();
    // Without a selected difficulty this does the same as SetAI.
    GiveRules(player, character.get(), difficulty ? difficulty->startupBehavior : AIBehavior::Any);
}

void SetAI(int player, const Ref<CharacterInfo>& character) { GiveRules(player, character.get(), AIBehavior::Any); }

}  // namespace Kordo
