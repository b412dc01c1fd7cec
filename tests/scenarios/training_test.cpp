/// The training page and the move list, from the pause of a real training battle.
#include <gmock/gmock.h>

#include "core/ai_settings.h"
#include "core/game_time.h"
#include "core/match_state.h"
#include "core/players.h"
#include "core/subsystems.h"
#include "foundation/player_prefs_mgr.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "platform/ui/image.h"
#include "screens/battle/leaving.h"
#include "screens/settings/training/training_mode_setting_controller.h"
#include "sim/child_process.h"
#include "sim/player.h"
#include "sim/settings_walk.h"
#include "support/fight_fixture.h"

namespace {

using enum KeyCode;
using enum TrainingModeSettingController::Digit;

/// Steps each option by that much on the open page, and leaves it.
void ChangeOptions(GameDriver& game, const std::vector<std::pair<int, int>>& changes) {
    // The cursor is taken to start on the first option each time round. Going down by digit and
    // then by Digits - digit makes one full turn of the list, so the next pair can again count
    // from the top: with ten options, digit 3 takes three presses down and then seven.
    for (const auto& [digit, steps] : changes) {
        game.Press(S, digit);
        game.Press(steps < 0 ? A : D, std::abs(steps));
        game.Press(S, Digits - digit);
    }
    game.Press(G);
}

// One character for each option, in page order, which is also the form of the stored string that
// InitData reads.
std::string HeldDigits() {
    std::string digits;
    for (const auto& option : Kordo::trainingModeSettingController->trainingModeSettingOptionDatas) {
        digits += std::to_string(option.Selected);
    }
    return digits;
}

// Changes add up within a test: each step counts from the value that the previous Change left, not
// from the default.
class Training : public FightTest {
protected:
    void SetUp() override { Start({.p2 = 0, .training = true}); }

    void Change(const std::vector<std::pair<int, int>>& changes) {
        // The fight has to be running again when this returns, since the tests go on to step it
        // and measure hits.
        ASSERT_TRUE(OpenPausePage(*game, "Training"));
        ChangeOptions(*game, changes);
        game->Press(Q);
        ASSERT_FALSE(Kordo::isPaused());
    }
    /// The life that player 1's attack takes from the dummy.
    float DamageOf(std::string_view attack) {
        // The wait lets the previous exchange end, and placing both fighters 3 apart gives each
        // attack the same start. Life is read just before the attack and again 30 steps after it,
        // so a blocked attack gives 0.
        Step(60);
        Place(-1.5f, 1.5f);
        const float before = Life(2);
        Play(attack);
        Step(30);
        return before - Life(2);
    }
    static float X(int player) { return Fighter(player).Object().Position().x; }
};

TEST_F(Training, PositionLifeAndGaugeActAtOnce) {
    Change({{Position, -1}, {P2Life, 1}, {P1Gauge, -1}, {P2Gauge, 1}});
    EXPECT_NEAR(X(1), Kordo::config->roundOptions.p1XPositionL, 0.1f);
    EXPECT_NEAR(X(2), Kordo::config->roundOptions.p2XPositionL, 0.1f);
    EXPECT_EQ(Gauge(1), P1().myInfo->maxGaugePoints);

    EXPECT_GT(DamageOf("H"), 0);
    // Long enough for a refill to show, if this setting had one.
    Step(400);
    EXPECT_GT(DamageTaken(2), 0) << "normal life does not refill";
    Change({{P2Life, -2}, {Position, -1}});
    EXPECT_EQ(DamageOf("H"), 0);
    EXPECT_GT(X(1), -10) << "an arrow at the end of its range moves nobody";
}

TEST_F(Training, TheDummyTakesItsStanceAndGuard) {
    // One step above its default, the dummy's life does not refill, as the test above checks, so
    // the hits measured here are not hidden by a refill.
    Change({{P2Life, 1}});
    EXPECT_GT(DamageOf("M"), 0);
    Change({{Guard, 1}});
    EXPECT_EQ(DamageOf("M"), 0);
    // Guard is still on from the change before, so the crouching dummy also has to block a low
    // attack.
    Change({{Stance, 1}});
    EXPECT_EQ(DamageOf("2*3 2H"), 0);
    // With the guard off again the same stance must take damage. The crouch is awaited first, so
    // that the attack does not meet a dummy still standing.
    Change({{Guard, -1}});
    EXPECT_TRUE(StepUntil([] { return P2().state.currentState == PossibleStates::Crouch; }, 60));
    EXPECT_GT(DamageOf("2*3 2M"), 0);
    // The second step of the stance makes the dummy jump, which shows as a height above 2 at some
    // moment.
    Change({{Stance, 1}});
    EXPECT_TRUE(StepUntil([] { return P2().Object().Position().y > 2; }, 120));
}

TEST_F(Training, TheOpponentIsADummyTheComputerOrPlayer2) {
    // Plays a held direction for player 2 only. A dummy ignores it and keeps exactly the same x,
    // so plain inequality is enough.
    const auto player2Walks = [this] {
        const float before = X(2);
        Play({}, "4*20");
        return X(2) != before;
    };
    EXPECT_FALSE(player2Walks());
    Change({{Control, 2}});
    EXPECT_TRUE(player2Walks());

    // Control goes from 2 to 1, the computer. Stance and guard are changed along with it to show
    // that they do not weaken the computer: the level is VeryHard and it does hit player 1.
    Change({{Control, -1}, {Stance, 2}, {Guard, 1}});
    EXPECT_EQ(Kordo::GetAIDifficulty()->difficultyLevel, AIDifficultyLevel::VeryHard);
    EXPECT_TRUE(StepUntil([] { return DamageTaken(1) > 0; }, 1200));
    // Back at 0 the opponent is a dummy again, and the stance chosen while the computer played now
    // takes effect as Jump.
    Change({{Control, -1}});
    EXPECT_EQ(Kordo::GetAIDifficulty()->difficultyLevel, AIDifficultyLevel::Jump);
}

TEST_F(Training, TheMoveListIsPlayer1s) {
    // Gives player 2 another fighter, so that the two move lists have different pictures and
    // showing the wrong one would fail.
    Kordo::SetPlayer2(Kordo::config->characters[1]);
    ASSERT_TRUE(OpenPausePage(*game, "Moves"));
    const Ref<Texture> shown = SceneObject::Find("Chart")->Get<Image>()->sprite;
    EXPECT_TRUE(shown && shown == Kordo::GetPlayer1()->MoveListPicture &&
                shown != Kordo::GetPlayer2()->MoveListPicture);
    game->Click("Hints/Back");
    EXPECT_TRUE(SceneObject::Find("Main/Menu") && Kordo::isPaused());
}

// Each character is judged alone: one that is no digit, or is too high for its option, falls back
// to that option's default, as do characters missing at the end, and those after the tenth are
// ignored. In "3x-0022922" the first three become 1, the two zeros stay, each 2 in the sixth and
// seventh places becomes 1, the 9 and the next 2 become 0, and the last 2 stays.
TEST_F(Training, BadStoredDigitsMeanTheirDefaults) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "1111111000"}, {"20", "2011111000"}, {"3x-0022922", "1110011002"}, {"000000021277", "0000000212"}};
    for (const auto& [stored, held] : cases) {
        PlayerPrefsMgr::SetString("TrainingModeData", stored);
        Kordo::trainingModeSettingController->InitData();
        EXPECT_EQ(HeldDigits(), held) << stored;
    }
}

TEST(TrainingFromTheMenu, ByPadAloneAndTheDummyDoesNotOutlastIt) {
    GameDriver game({.settings = {"debug.start=menu"}});
    Player player(game, Hands::Pad);
    ASSERT_TRUE(player.ReachMainMenu() && player.OpenMode(MenuOptions::Training));
    ASSERT_TRUE(player.ChooseFighter(1, 0));
    ASSERT_TRUE(player.WaitForFight() && player.OpenPause() && player.Pick("Training", 2));
    // Two moves up from the first option go round the end of the list, and the step to the right
    // then switches the guard on, which makes the dummy a StandBlock one.
    player.Move(0, 1);
    player.Move(0, 1);
    player.Move(1, 0);
    player.Cancel();
    EXPECT_EQ(Kordo::GetAIDifficulty()->difficultyLevel, AIDifficultyLevel::StandBlock);

    ASSERT_TRUE(player.Pick("Quit", 4));
    player.Move(-1, 0);
    ASSERT_TRUE(player.Confirm("Yes") && player.Reach(Player::MainMenu));
    // Both the dummy's level and the lock on player 2's controller belong to training. If either
    // stayed, the next battle would start with an opponent that cannot fight.
    EXPECT_EQ(Kordo::GetAIDifficulty()->difficultyLevel, Kordo::Init_AIDifficulty);
    EXPECT_FALSE(Kordo::GetPlayer2Controller()->cannotControl);
}

TEST(TrainingFromTheMenu, ABattleLeftDuringAFrozenCameraShotLeavesTheSelectionFreeToCancel) {
    GameDriver game({.settings = {"debug.start=menu"}});
    Player player(game);
    ASSERT_TRUE(player.ReachMainMenu() && player.OpenMode(MenuOptions::Training) && player.ChooseFighter(1, 0));
    ASSERT_TRUE(player.WaitForFight() && player.OpenPause());
    // As when a super's camera shot holds the fight.
    Kordo::freezePhysics = true;
    // Nothing in this test clears the flag, so the second visit to the selection can only be
    // cancelled if the game itself has let go of it.
    Kordo::LeaveBattleForMainMenu();
    ASSERT_TRUE(player.Reach(Player::MainMenu));

    ASSERT_TRUE(player.OpenMode(MenuOptions::Training) && player.Reach("CharacterSelection") && player.Cancel());
    EXPECT_TRUE(player.Reach(Player::MainMenu));
}

TEST(TrainingRestart, AllTenOptionsReload) {
    const TempFolder folder;
    const DriverOptions options{.settings = {"debug.start=training"}, .dataFolder = folder.path};
    // The first run has its own process, so the second can learn of the changes only through the
    // shared data folder.
    ASSERT_TRUE(RunInChild([&] {
        GameDriver game(options);
        if (!Player(game).WaitForFight() || !OpenPausePage(game, "Training")) return false;
        ChangeOptions(game, {{0, 1}, {1, -1}, {2, 1}, {3, 1}, {4, -1}, {5, -1}, {6, -1}, {7, 2}, {8, 1}, {9, 2}});
        // Leaving the page has saved them: no orderly end is needed.
        std::_Exit(0);
    }));

    GameDriver game(options);
    ASSERT_TRUE(Player(game).WaitForFight());
    // The defaults 1111111000 with the steps above added: 1+1, 1-1, 1+1, 1+1, three times 1-1,
    // then 0+2, 0+1 and 0+2.
    EXPECT_EQ(HeldDigits(), "2022000212");
    EXPECT_EQ(Kordo::config->trainingModeOptions.p2Gauge, LifeBarTrainingMode::Infinite);
    EXPECT_NEAR(Kordo::GetControlsScript(2)->Object().Position().x, Kordo::config->roundOptions.p2XPositionR, 0.1f);
}

}  // namespace
