/// The rules of choosing a difficulty, fighters, colours and a stage.
#include <gmock/gmock.h>

#include "core/config.h"
#include "core/players.h"
#include "core/stored_keys.h"
#include "fighters/character_info.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "screens/selection/custom_stage_selection_screen.h"
#include "screens/selection/default_character_selection_screen.h"
#include "screens/selection/pre_game_screens.h"
#include "screens/story/unlock/character_unlock_controller.h"
#include "sim/player.h"

namespace {

// Plays the selection screens through the driver as a player would, starting at the main menu. The
// helpers bring a test to the screen it needs, and the checks then read the screens' static
// instances and the global choices in Kordo.
class Selection : public testing::Test {
protected:
    // A failed assertion here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(player.ReachMainMenu()); }
    void Open(FightMode mode) { ASSERT_TRUE(player.OpenVersus(mode) && player.AcceptRules()); }
    void OpenStages() {
        Open(FightMode::PVP);
        // The order matters: the stage screen is reached after both fighters are chosen, and the
        // chain stops at the first step that fails.
        ASSERT_TRUE(player.ChooseFighter(1, 0) && player.ChooseFighter(2, 0) && player.Reach("StageSelection"));
    }

    // Valid only while the character selection is open, as the instance is dereferenced unchecked.
    static DefaultCharacterSelectionScreen& Screen() { return *DefaultCharacterSelectionScreen::Ins; }
    static std::array<int, 2> Colors() {
        return {Screen().player1CustomSelectUI.NowSelectColor, Screen().player2CustomSelectUI.NowSelectColor};
    }

    /// On the first slot it picks the boss.
    void EnterHiddenSequence() {
        for (const KeyCode key : {KeyCode::H, KeyCode::H, KeyCode::Y, KeyCode::Y, KeyCode::H, KeyCode::Y}) {
            game.Press(key);
        }
    }

    // Declared before player, which is built from a reference to it.
    GameDriver game{{.settings = {"debug.start=menu"}}};
    Player player{game};
};

TEST_F(Selection, TheStoredMaskOpensTheStorysDifficulties) {
    const struct {
        // Bit 3 is needed but opens nothing alone: 8 gives none, and 7, which lacks it, gives none
        // either. 14 opens the first two, and adding bit 0, as in 15, opens the third. -1 has
        // every bit set and still opens nothing.
        int mask;
        std::array<bool, 3> open;
    } cases[] = {{8, {false, false, false}},
                 {14, {true, true, false}},
                 {15, {true, true, true}},
                 {7, {false, false, false}},
                 {-1, {false, false, false}}};
    for (const auto& c : cases) {
        // Stored before the screen opens, and the cancel at the end leaves it, so every mask meets
        // a newly opened screen.
        PlayerPrefsMgr::SetInt(Kordo::UnlockDifficultKey, c.mask);
        ASSERT_TRUE(player.OpenMode(MenuOptions::Arcade) && player.Reach("StoryDifficulty"));
        const auto& buttons = Scenes::FindFirst<CustomMobilePreGameSettingScreen>()->difficultBtns;
        for (const int index : {0, 1, 2}) EXPECT_EQ(buttons[index]->interactable, c.open[index]) << c.mask;
        player.Cancel();
    }
}

TEST_F(Selection, AFighterWhoIsNotEarnedCannotBeChosen) {
    Open(FightMode::PVP);
    EXPECT_FALSE(player.ChooseFighter(1, 4));
    // Submits straight to the screen, so that its own refusal is tested as well as the failed
    // choice through the driver.
    Screen().SubmitSelectButton(1);
    EXPECT_FALSE(Kordo::GetPlayer1());
    EXPECT_FALSE(SceneObject::Find("Panel1/Ready"));
}

TEST_F(Selection, AMirrorMatchKeepsItsColoursApartAndWaitsForBoth) {
    Open(FightMode::PVP);
    EXPECT_THAT(Colors(), testing::ElementsAre(0, 1));
    // This confirm settles the fighters. From here on a sideways move changes the colour, which is
    // why the hover index stays at 0.
    for (const int side : {1, 2}) player.Confirm("", side);
    // Player one goes from colour 0 to 1, which player two holds, so player two is pushed to 0.
    player.Move(1, 0);
    EXPECT_THAT(Colors(), testing::ElementsAre(1, 0)) << "the other gives way";
    EXPECT_EQ(Screen().GetHoverIndex(1), 0);

    player.Confirm("", 1);
    // Going left from 0, player two would meet the confirmed colour 1, so it is passed over and 0
    // remains.
    player.Move(-1, 0, 2);
    EXPECT_THAT(Colors(), testing::ElementsAre(1, 0)) << "a confirmed colour is skipped";
    // One confirmed colour is not enough to move on; the stage screen must stay away for the whole
    // wait.
    EXPECT_FALSE(game.WaitFor("StageSelection", 2));

    player.Confirm("", 2);
    EXPECT_TRUE(game.WaitFor("StageSelection", 2));
    EXPECT_EQ(Kordo::P1SelectColor, 1);
    EXPECT_EQ(Kordo::P2SelectColor, 0);
}

TEST_F(Selection, TheSequenceOnTheFirstSlotPicksTheBoss) {
    Open(FightMode::PVC);
    // The same keys on the second slot choose nobody, which shows that the slot matters.
    player.Hover(1, 1);
    EnterHiddenSequence();
    EXPECT_FALSE(Kordo::GetPlayer1());

    player.Hover(1, 0);
    EnterHiddenSequence();
    // The boss is the last entry of the roster.
    EXPECT_EQ(Kordo::GetPlayer1(), Kordo::config->characters.back());
    // Cancelling takes the boss back, and the sequence then works a second time.
    player.Cancel();
    EXPECT_FALSE(game.ShowsText("BOSS"));

    EnterHiddenSequence();
    player.Confirm("");
    ASSERT_TRUE(player.ChooseFighter(2, 0) && player.ChooseStage(0) && player.WaitForFight());
    EXPECT_EQ(Kordo::GetPlayer1()->characterName, "Boss");
}

TEST_F(Selection, TheGridShowsWhoIsEarnedAndLightsOnlyPlayerOnesSlot) {
    // The third fighter earned before the second, as the stored progress allows.
    PlayerPrefsMgr::SetInt("UnlockedCharacter", 0b1010000000);
    CharacterUnlockController& store = CharacterUnlockController::Instance();
    // Both calls come after the key is written and before the grid opens, so that the grid is
    // drawn from this progress.
    store.InitData();
    store.InitUnlockCharacter();
    Open(FightMode::PVP);
    const auto& roster = Kordo::config->characters;
    const auto& slots = Screen().characters;
    // The second slot shows the locked picture and the third the normal one: a slot goes by its
    // own fighter, not by how many are earned.
    EXPECT_EQ(slots[1]->sprite, roster[1]->profilePictureLock);
    EXPECT_EQ(slots[2]->sprite, roster[2]->profilePictureSmall);
    // Player two's cursor goes to the fourth slot, which stays unlit, while player one's first
    // slot remains white.
    ASSERT_TRUE(player.Hover(2, 3));
    EXPECT_TRUE(slots[0]->color == Color::White());
    EXPECT_FALSE(slots[3]->color == Color::White());
}

TEST_F(Selection, TrainingBringsItsOwnStageAndADummyInAnotherColour) {
    ASSERT_TRUE(player.OpenMode(MenuOptions::Training) && player.Reach("CharacterSelection"));
    // Neither a second fighter nor a stage is chosen, and the fight still starts.
    ASSERT_TRUE(player.ChooseFighter(1, 0) && player.WaitForFight());
    EXPECT_EQ(Scenes::ActiveName(), "Dojo");
    // Player one holds colour 0, so the dummy takes 1.
    EXPECT_EQ(Kordo::P2SelectColor, 1);
}

TEST_F(Selection, TheRulesMarkTheEntryThatTheKeysMove) {
    ASSERT_TRUE(player.OpenVersus(FightMode::PVC));
    ASSERT_TRUE(game.WaitFor("Rules"));
    game.RunSeconds(0.3);
    const std::array<std::string, 4> entries = {"Rows/Rounds", "Rows/Time", "Rows/Difficulty", "Accept"};
    const auto marked = [&] {
        std::vector<std::string> shown;
        for (const std::string& entry : entries) {
            // Collects every entry with a visible cursor, so that matching a single name also
            // rules out a second mark.
            if (SceneObject::Find("Rules/Panel/" + entry + "/Cursor")) shown.push_back(entry);
        }
        return shown;
    };
    // The moves add up, each starting where the last one ended. The list does not wrap: down from
    // Accept stays on Accept, and up from Rounds stays on Rounds.
    const struct {
        int down;
        const char* entry;
    } moves[] = {{0, "Accept"},       {1, "Accept"},       {-1, "Rows/Difficulty"},
                 {-2, "Rows/Rounds"}, {-1, "Rows/Rounds"}, {1, "Rows/Time"}};
    for (const auto& move : moves) {
        // Up is the positive direction, hence the minus sign.
        if (move.down != 0) player.Move(0, -move.down);
        EXPECT_THAT(marked(), testing::ElementsAre(move.entry)) << move.down;
    }
}

TEST_F(Selection, AChoiceThatLeadsToNoStageLeavesTheScreenOpen) {
    OpenStages();
    CustomStageSelectionScreen& screen = *CustomStageSelectionScreen::Ins;
    player.Move(-1, 0);
    ASSERT_EQ(screen.stageHoverIndex, 5) << "it wraps round to the random one";
    // Index 40 is outside the stages and has to be ignored.
    screen.OnStageSelectionAllowed(40);

    // A copy, as the configured list is replaced below while its entries are still needed.
    const auto stages = Kordo::config->stages;
    // With just the last entry left there is nothing to pick, so no stage is set and the screen
    // stays usable. Once a real stage stands beside it, the same call can give only that stage.
    Kordo::config->stages = {stages.back()};
    screen.TrySelectStage(0);
    EXPECT_FALSE(Kordo::GetStage());

    Kordo::config->stages = {stages.back(), stages[3]};
    screen.TrySelectStage(0);
    EXPECT_EQ(Kordo::GetStage(), stages[3]);
    // Without the lock this move would leave index 0.
    player.Move(1, 0);
    EXPECT_EQ(screen.stageHoverIndex, 0) << "the cursor is locked";
}

}  // namespace
