/// From launch through a versus match and on, with each kind of device.
#include <gmock/gmock.h>

#include "core/ai_settings.h"
#include "core/battle_flow.h"
#include "core/config.h"
#include "core/game_time.h"
#include "core/players.h"
#include "core/subsystems.h"
#include "fighters/character_info.h"
#include "fighters/controls_script.h"
#include "input/player_controllers.h"
#include "platform/scene/scenes.h"
#include "screens/battle/pause_screen.h"
#include "screens/flow/process_control_config.h"
#include "sim/child_process.h"
#include "sim/player.h"

namespace {

// One kind of device; each Versus test runs once for each Way, with its name as the end of the
// test's name.
struct Way {
    const char* name;
    Profile profile;
    Hands hands;
};

NowProcessStatus Status() { return Kordo::processControlConfig->_nowProcessStatus; }

std::string FighterOn(int side) { return Kordo::GetControlsScript(side)->myInfo->characterName; }

// Each test starts at the main menu with all fighters earned, and fails at the end if the game has
// complained of anything, even when each of its steps went well.
class Versus : public testing::TestWithParam<Way> {
protected:
    void SetUp() override {
        ASSERT_TRUE(player.ReachMainMenu());
        Player::EarnAllFighters();
    }
    void TearDown() override { EXPECT_THAT(game.Complaints(), testing::IsEmpty()); }

    // The position is the entry's place in the menu, counted from 0, and has to match the name.
    bool AfterBattle(const std::string& choice, int position) {
        return player.Reach("AfterBattle") && player.Pick("Offline/" + choice, position);
    }
    /// From the pause screen's first entry.
    bool PauseAndAgree(const std::string& entry, int position) {
        if (!player.OpenPause() || !player.Pick("Menu/" + entry, position)) return false;
        // The question does not open on Yes; one step to the left gets there.
        player.Move(-1, 0);
        return player.Confirm("Question/Band/Buttons/Yes");
    }

    // The player holds on to the game, so the game has to be declared first: it is then built
    // before the player and destroyed after it.
    GameDriver game{{.profile = GetParam().profile}};
    Player player{game, GetParam().hands};
};

TEST_P(Versus, TwoPlayersTakeEachChoiceAfterABattle) {
    // Fighter 2 for player 1, fighter 6 for player 2 and stage 3, all counted from 0; the three
    // names below follow from these.
    ASSERT_TRUE(player.StartVersus(FightMode::PVP, 2, 6, 3));
    EXPECT_EQ(FighterOn(1), "Kaxos");
    EXPECT_EQ(FighterOn(2), "Oriwen");
    EXPECT_EQ(Scenes::ActiveName(), "Harbor");
    ASSERT_TRUE(player.WinMatch(2));

    // A rematch keeps the fighters and the win count, so the first win is still shown.
    ASSERT_TRUE(AfterBattle("Rematch", 0) && player.WaitForFight());
    EXPECT_TRUE(game.ShowsText("Win 1"));
    EXPECT_FALSE(SceneObject::Find("AfterBattle"));
    ASSERT_TRUE(player.WinMatch(1));

    // Choosing a new stage leads straight to the fight, with the fighters kept.
    ASSERT_TRUE(AfterBattle("Stages", 3) && player.ChooseStage(1) && player.WaitForFight());
    EXPECT_EQ(Scenes::ActiveName(), "Dojo");
    EXPECT_EQ(FighterOn(2), "Oriwen");
    ASSERT_TRUE(player.WinMatch(1));

    ASSERT_TRUE(AfterBattle("Characters", 1) && player.Reach("CharacterSelection"));
    EXPECT_EQ(Status(), NowProcessStatus::CharacterSelect);
    // Both sides take fighter 1, so only their colours can tell them apart, and the game must not
    // give them the same one.
    ASSERT_TRUE(player.ChooseFighter(1, 1) && player.ChooseFighter(2, 1) && player.ChooseStage(5));
    ASSERT_TRUE(player.WaitForFight());
    EXPECT_NE(Kordo::P1SelectColor, Kordo::P2SelectColor) << "a mirror match";
    ASSERT_TRUE(player.WinMatch(1));

    ASSERT_TRUE(AfterBattle("Leave", 2) && player.Reach(Player::MainMenu));
    EXPECT_EQ(Status(), NowProcessStatus::Menu);
}

TEST_P(Versus, APlayerAgainstTheComputerTakesEachWayOutOfThePause) {
    ASSERT_TRUE(player.StartVersus(FightMode::PVC, 0, 1));
    EXPECT_TRUE(Kordo::GetCPU(2) && game.ShowsText("CPU"));
    ASSERT_TRUE(player.OpenPause() && player.Confirm("Menu/Resume"));
    EXPECT_FALSE(Kordo::isPaused());

    // A round is won first so that the restart has something to undo; in the first round the check
    // of currentRound would prove nothing.
    ASSERT_TRUE(player.WinRound(1) && player.WaitForFight());
    ASSERT_TRUE(PauseAndAgree("Restart", 1) && player.WaitForFight());
    EXPECT_EQ(Kordo::config->currentRound, 1);

    ASSERT_TRUE(PauseAndAgree("Characters", 4) && player.Reach("CharacterSelection"));
    // The player chooses for the computer too, and the rematch has to keep that choice.
    ASSERT_TRUE(player.ChooseFighter(1, 3) && player.ChooseFighter(2, 9) && player.ChooseStage(0));
    ASSERT_TRUE(player.WinMatch(1) && AfterBattle("Rematch", 0) && player.WaitForFight());
    EXPECT_EQ(FighterOn(2), "Ilmara");

    ASSERT_TRUE(PauseAndAgree("Quit", 5) && player.Reach(Player::MainMenu));
    EXPECT_FALSE(Kordo::isPaused());
    // Player 1 won a match just before, so a count of 0 shows that quitting cleared it.
    EXPECT_EQ(Kordo::p1WinCounter, 0);
    EXPECT_EQ(Status(), NowProcessStatus::Menu);
}

TEST_P(Versus, TwoComputersFightAMatchToItsEnd) {
    ASSERT_TRUE(player.StartVersus(FightMode::CVC, 0, 1));
    ASSERT_TRUE(game.WaitFor("AfterBattle", 600));
    // Either computer may win, but exactly one win has to be counted.
    EXPECT_EQ(Kordo::p1WinCounter + Kordo::p2WinCounter, 1);
    EXPECT_TRUE(AfterBattle("Leave", 2) && player.Reach(Player::MainMenu));
}

TEST_P(Versus, CancelWalksBackFromTheStageToTheMenu) {
    // The first cancel closes only the rules and leaves the choice of mode open; the second goes
    // on to the menu.
    ASSERT_TRUE(player.OpenVersus(FightMode::PVC) && player.Cancel());
    EXPECT_EQ(Status(), NowProcessStatus::VsSelect);
    EXPECT_FALSE(SceneObject::Find("Rules"));
    ASSERT_TRUE(player.Cancel());
    EXPECT_EQ(Status(), NowProcessStatus::Menu);
    EXPECT_FALSE(SceneObject::Find("VersusModes"));

    ASSERT_TRUE(player.OpenVersus(FightMode::PVC) && player.AcceptRules());
    ASSERT_TRUE(player.ChooseFighter(1, 0) && player.ChooseFighter(2, 4) && player.Reach("StageSelection"));
    ASSERT_TRUE(player.Cancel());
    // The stage screen gets time to go away before it is looked up.
    game.RunSeconds(1);
    EXPECT_FALSE(SceneObject::Find("StageSelection"));
    EXPECT_EQ(Status(), NowProcessStatus::CharacterSelect);

    // With a fighter chosen, cancel first takes the choice back and stays on the screen; only the
    // next one leaves for the menu.
    ASSERT_TRUE(player.ChooseFighter(1, 0) && player.Cancel());
    EXPECT_FALSE(Kordo::GetPlayer1());
    ASSERT_TRUE(player.Cancel() && player.Reach(Player::MainMenu));

    // A whole match after all that cancelling shows that no half-made choice or old screen was
    // left behind.
    ASSERT_TRUE(player.StartVersus(FightMode::PVP)) << "nothing stale is in the way";
    ASSERT_TRUE(player.WinMatch(1) && AfterBattle("Stages", 3) && player.Reach("StageSelection"));
    // The stage screen was opened from the choice after the battle here, yet cancel goes to the
    // character selection and not back to that choice.
    ASSERT_TRUE(player.Cancel() && player.Reach("CharacterSelection"));
    ASSERT_TRUE(player.Cancel() && player.Reach(Player::MainMenu));
    EXPECT_EQ(Status(), NowProcessStatus::Menu);
}

INSTANTIATE_TEST_SUITE_P(, Versus,
                         testing::Values(Way{"ByKeys", Profile::Desktop, Hands::Keys},
                                         Way{"ByPad", Profile::Desktop, Hands::Pad},
                                         Way{"ByTouch", Profile::Touch, Hands::Pointer}),
                         [](const auto& way) { return way.param.name; });

TEST(VersusRules, SurviveARestart) {
    const TempFolder folder;
    // The rules are changed in a process of their own, so that the second game can only have read
    // them from the data folder.
    ASSERT_TRUE(RunInChild([&] {
        GameDriver game{{.dataFolder = folder.path}};
        Player player(game);
        if (!player.ReachMainMenu() || !player.OpenVersus(FightMode::PVC)) return false;
        // Upwards: one level harder, the least time, and more rounds than there are.
        for (const int change : {1, -1, 5}) {
            player.Move(0, 1);
            player.Move(change, 0);
        }
        player.Move(0, -5);
        return player.AcceptRules();
    }));

    GameDriver game{{.dataFolder = folder.path}};
    Player player(game);
    ASSERT_TRUE(player.ReachMainMenu() && player.StartVersus(FightMode::PVC));
    // Five steps up would go beyond the longest match, so the value stops at 7 instead of going
    // round to the start.
    EXPECT_EQ(Kordo::config->roundOptions.totalRounds, 7);
    EXPECT_EQ(Kordo::config->roundOptions.timer, 60);
    EXPECT_EQ(Kordo::GetAIDifficulty()->difficultyLevel, AIDifficultyLevel::Hard);
}

TEST(VersusPause, RefusesToResumeInItsFirstSteps) {
    GameDriver game;
    Player player(game);
    ASSERT_TRUE(player.ReachMainMenu() && player.StartVersus(FightMode::PVC) && player.WaitForFight());
    Kordo::PauseGame(true);
    // Two frames are enough for the screen to exist, but not for it to accept a resume; the 20
    // further on are.
    game.RunFrames(2);
    ASSERT_TRUE(PauseScreen::Ins);
    PauseScreen::Ins->ResumeGame();
    EXPECT_TRUE(Kordo::isPaused()) << "the press that paused must not resume";

    game.RunFrames(20);
    ASSERT_TRUE(PauseScreen::Ins);
    PauseScreen::Ins->ResumeGame();
    EXPECT_FALSE(Kordo::isPaused());
}

}  // namespace
