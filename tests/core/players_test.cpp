/*
 * Checks the rules around choosing players: which characters a mode offers, how training overrides
 * the difficulty, and which rule set a computer opponent receives. The tests start from the
 * fixture's configuration, change it directly and then ask the core's functions, with the stored
 * preferences as a second source.
 */
#include "core/players.h"

#include "core/add_ons.h"
#include "core/ai_settings.h"
#include "core_fixture.h"
#include "fighters/ai/computer_players.h"
#include "fighters/ai/rule_based_ai.h"
#include "fighters/roster.h"
#include "foundation/player_prefs_mgr.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "platform/storage/settings.h"

namespace {

using Players = CoreTest;

std::string Names(const std::vector<Ref<CharacterInfo>>& characters) {
    std::string names;
    for (const Ref<CharacterInfo>& character : characters) names += character->characterName;
    return names;
}

TEST_F(Players, EachModeOffersItsListAndItsUnlocks) {
    // Index 2 is C, and 9 lies beyond the roster and must be ignored, as must the null character
    // added below.
    Config().storyMode.selectableCharactersInStoryMode = {2, 9};
    Config().storyMode.selectableCharactersInVersusMode = {0};
    Config().characters.push_back(nullptr);
    // Names are separated by line breaks. Here an unknown name and an empty line surround the one
    // that counts.
    PlayerPrefsMgr::SetString("UCSM", "Nobody\n\nA");
    Kordo::LoadUnlockedCharacters();
    Kordo::UnlockCharacterInVersusMode(Config().characters[3]);
    Kordo::UnlockCharacterInVersusMode(Config().characters[3]);

    // Listed and unlocked characters come out in roster order: A is unlocked and C is listed.
    // Training offers the union of both modes.
    EXPECT_EQ(Names(Kordo::GetStoryModeSelectableCharacters()), "AC");
    EXPECT_EQ(Names(Kordo::GetVersusModeSelectableCharacters()), "AD");
    EXPECT_EQ(Names(Kordo::GetTrainingRoomSelectableCharacters()), "ACD");

    Kordo::RemoveUnlockedCharacterInStoryMode(Config().characters[0]);
    // A second store reads the same path again, which proves that the changes reached the disk.
    // The unknown name survives the removal of A, and D, unlocked twice, is stored once.
    const SettingsStore saved(SettingsStore::Shared().Path());
    EXPECT_EQ(saved.Get("UCSM", std::string()), "Nobody");
    EXPECT_EQ(saved.Get("UCVM", std::string()), "D");
}

TEST_F(Players, TrainingLeavesThePlayersDifficultyAlone) {
    Kordo::SetAIDifficulty(AIDifficultyLevel::Hard);
    Kordo::SetTrainingAIDifficulty(AIDifficultyLevel::CrouchBlock);
    EXPECT_EQ(Kordo::GetAIDifficulty()->difficultyLevel, AIDifficultyLevel::CrouchBlock);
    Kordo::EndTrainingAIDifficulty();
    // The training level was only laid over the player's choice, so ending it uncovers Hard again.
    EXPECT_EQ(Config().aiOptions.selectedDifficultyLevel, AIDifficultyLevel::Hard);

    // Numbers below and above the known levels fall back to Normal.
    for (const int stored : {-3, 11}) {
        PlayerPrefsMgr::SetInt("DifficultyLevel", stored);
        Kordo::RestoreStoredAIDifficulty();
        EXPECT_EQ(Config().aiOptions.selectedDifficultyLevel, AIDifficultyLevel::Normal);
    }
}

TEST_F(Players, TheComputerGetsTheRulesOfTheDifficultysBehaviour) {
    SceneObject* host = SceneObject::Create("Host");
    auto* opponent = host->Add<RuleBasedAI>();
    Kordo::p2Controller = host->Add<KordoController>();
    Kordo::p2Controller->SetCpuController(opponent);
    Kordo::DetectAddOns();
    Kordo::SetCPU(2, true);
    const Ref<CharacterInfo> character = Config().characters[0];
    const auto fighting = std::make_shared<AIInfo>();
    const auto jumping = std::make_shared<AIInfo>();
    character->aiInstructionsSet = {{fighting, AIBehavior::Balanced}, {jumping, AIBehavior::Jump}};
    Kordo::SetAIDifficulty(AIDifficultyLevel::Easy);

    const struct {
        AIBehavior behavior;
        Ref<AIInfo> rules;
    } cases[] = {{AIBehavior::Any, fighting}, {AIBehavior::Jump, jumping}, {AIBehavior::Crouch, fighting}};
    // Any takes the first rule set, Jump finds its own, and Crouch, for which the character has
    // none, falls back to the first.
    for (const auto& c : cases) {
        Kordo::GetAIDifficulty()->startupBehavior = c.behavior;
        Kordo::SetFuzzyAI(2, character);
        EXPECT_EQ(opponent->GetAIInformation(), c.rules) << Name(c.behavior);
    }
}

}  // namespace
