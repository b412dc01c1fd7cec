/*
 * Reads and writes the characters and the stage directly in the configuration and keeps no copy,
 * so a configuration has to exist before these calls. The lookups by input or stage name scan a
 * list in order and take the first match.
 */
#include "core/players.h"

#include "core/config.h"

namespace Kordo {
namespace {

// The pointer to member lets one loop serve both overloads, by button and by input type. Null
// entries are skipped: for a null, A and B, where A and B both match, the result is A's name.
template <class Value>
std::string NameOfFirstInput(const std::vector<Ref<InputReferences>>& inputs, Value InputReferences::*field,
                             Value value) {
    for (const Ref<InputReferences>& input : inputs) {
        if (input && (*input).*field == value) return input->inputButtonName;
    }
    return {};
}

}  // namespace

std::string GetInputReference(ButtonPress button, const std::vector<Ref<InputReferences>>& inputReferences) {
    return NameOfFirstInput(inputReferences, &InputReferences::engineRelatedButton, button);
}
std::string GetInputReference(InputType inputType, const std::vector<Ref<InputReferences>>& inputReferences) {
    return NameOfFirstInput(inputReferences, &InputReferences::inputType, inputType);
}

Ref<CharacterInfo> GetPlayer(int player) { return player == 1 ? GetPlayer1() : player == 2 ? GetPlayer2() : nullptr; }
Ref<CharacterInfo> GetPlayer1() { return config->player1Character; }
Ref<CharacterInfo> GetPlayer2() { return config->player2Character; }

void SetPlayer(int player, Ref<CharacterInfo> character) {
    if (player == 1) {
        SetPlayer1(std::move(character));
    } else if (player == 2) {
        SetPlayer2(std::move(character));
    }
}
void SetPlayer1(Ref<CharacterInfo> character) { config->player1Character = std::move(character); }
void SetPlayer2(Ref<CharacterInfo> character) { config->player2Character = std::move(character); }

Ref<StageOptions> GetStage() { return config->selectedStage; }
void SetStage(Ref<StageOptions> stage) { config->selectedStage = std::move(stage); }
void SetStage(std::string_view stageName) {
    for (const Ref<StageOptions>& stage : config->stages) {
        // Picks the overload that takes a Ref by value, so the list keeps its own reference.
        // Returning here makes the first of two equal names win.
        if (stage && stage->stageName == stageName) return SetStage(stage);
    }
}

}  // namespace Kordo
