/// The battle HUD and the pause screen over a real fight.
#include <gmock/gmock.h>

#include "core/config.h"
#include "core/game_time.h"
#include "core/players.h"
#include "fighters/character_info.h"
#include "fighters/roster.h"
#include "foundation/option_helper.h"
#include "platform/audio/audio.h"
#include "platform/base/lists.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/battle/pause_screen.h"
#include "screens/hud/default_battle_gui.h"
#include "screens/hud/main_alert_control.h"
#include "sim/player.h"
#include "support/fight_fixture.h"

namespace {

DefaultBattleGUI& Hud() { return *DefaultBattleGUI::Current(); }

class BattleHud : public FightTest {};

TEST_F(BattleHud, TheTrailWaitsBehindTheLifeBarAndThenCatchesUp) {
    Start();
    const PlayerGUI& bars = Hud().player2GUI;
    Reset();
    Play("H 5*25");
    // The life bar shows this share at once, while the trail still stands at full.
    const float share = Life(2) / Hud().Player2().totalLife;
    ASSERT_LT(share, 1);
    EXPECT_FLOAT_EQ(bars.lifeBar->fillAmount, share);
    EXPECT_EQ(bars.LifeBarDelay->fillAmount, 1);
    EXPECT_TRUE(SceneObject::Find("Side1/Alerts/FirstHit"));
    Step(120);
    // Once it has caught up it keeps dipping under the bar, hidden behind it, for a step at a time.
    const float caughtUp = bars.LifeBarDelay->fillAmount;
    Step();
    // Two steps in a row are compared, because either one may be the dip: the higher has to be
    // exactly the share, and the lower must not be above it.
    EXPECT_FLOAT_EQ(std::max(caughtUp, bars.LifeBarDelay->fillAmount), share);
    EXPECT_LE(std::min(caughtUp, bars.LifeBarDelay->fillAmount), share);
    EXPECT_EQ(Hud().player1GUI.lifeBar->fillAmount, 1);
}

TEST_F(BattleHud, TheGaugeFillsInASecondEmptiesAtOnceAndRollsBack) {
    Start();
    DefaultBattleGUI::Snapshot halfWay;
    Gauge(1) = 100;
    // At 60 steps a second this is half of the filling, and the 32 further on take it just past
    // full, which lights the effect.
    Step(30);
    Hud().Save(halfWay);
    EXPECT_NEAR(Hud().player1GUI.gaugeMeter->fillAmount, 0.5f, 0.02f);
    Step(32);
    EXPECT_TRUE(Hud().p1GaugeFillFx->IsActive());

    // Only the HUD goes back, not the gauge, so the meter fills on from the saved half. The wider
    // tolerance leaves room for the step taken since.
    Hud().Restore(halfWay);
    Step();
    EXPECT_NEAR(Hud().player1GUI.gaugeMeter->fillAmount, 0.5f, 0.04f);
    Step(32);
    // Downwards there is no filling time: 20 of 100 shows as 0.2 after a single step.
    Gauge(1) = 20;
    Step();
    EXPECT_FLOAT_EQ(Hud().player1GUI.gaugeMeter->fillAmount, 0.2f);
    Gauge(1) = 0;
    Step();
    EXPECT_EQ(Hud().player1GUI.gaugeMeter->fillAmount, 0);
    // The effect goes out one step later than the meter.
    Step();
    EXPECT_FALSE(Hud().p1GaugeFillFx->IsActive()) << "once meter and gauge are both empty";
}

TEST_F(BattleHud, EachSideOfAMirrorMatchShowsThePortraitOfItsColour) {
    Start({.p1 = 0, .p2 = 0});
    const CharacterInfo& fighter = *Kordo::config->characters[0];
    const Texture* second = fighter.customSkin.CharacherSkins.at(1).BattlePicture.get();
    // Without a picture of its own for the second colour, the comparison below would say nothing.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Hud().player1GUI.portrait->sprite.get(), fighter.BattlePicture.get());
    EXPECT_EQ(Hud().player2GUI.portrait->sprite.get(), second);
}

TEST_F(BattleHud, TheBossGoesByTheNameThatTheStoryGivesHim) {
    Start({.p1 = 0, .p2 = 10});
    EXPECT_EQ(Hud().player1GUI.name->text, "ALDREN");
    EXPECT_EQ(Hud().player2GUI.name->text, "THE TYRANT");
    // Only the shown name differs; the fighter's own name stays as it is.
    EXPECT_EQ(Kordo::GetPlayer2()->characterName, "Boss");
}

TEST_F(BattleHud, TheMarkersFollowTheRoundsToWin) {
    Start({.settings = {"debug.rounds=7"}});
    const PlayerGUI& side = Hud().player2GUI;
    // Four rounds win a match of seven, so each side has four markers.
    ASSERT_EQ(Count(side.wonRoundsImages), 4);
    EXPECT_NEAR(side.wonRoundsImages[3]->Object().LocalPosition().x, 358, 0.01f);
    EXPECT_NEAR(Hud().player1GUI.wonRoundsImages[2]->Object().LocalPosition().x, -238, 0.01f);

    Player player(*game);
    // One round short of the match, so three markers glow and the fourth stays dark.
    for (int round = 0; round < 3; ++round) ASSERT_TRUE(player.WinRound(2));
    EXPECT_TRUE(side.roundGlows[2]->IsActive());
    EXPECT_FALSE(side.roundGlows[3]->IsActive());
    EXPECT_FALSE(Hud().player1GUI.roundGlows[0]->IsActive());
}

TEST_F(BattleHud, TheAnnouncerCallsAMatch) {
    std::vector<std::string> heard;
    // Launch leaves the intro still to come, so the listener is in place before the first call.
    Launch({.settings = {"debug.rounds=3"}});
    const auto listening = Audio::OnVoiceStarted.Subscribe([&](const AudioClip& clip, auto) {
        const std::vector<std::string> calls{"Round1", "Round2", "FinalRound", "Fight", "KO", "Perfect", "TimeOver"};
        // Other voices, such as the fighters' own, are left out, so the list below can be exact.
        if (HasItem(calls, clip.name)) heard.push_back(clip.name);
    });
    Player player(*game);
    ASSERT_TRUE(player.WinRound(1) && player.WaitForFight());
    // Time runs out with player 2 ahead, 200 to 100. That makes it one round each and calls for
    // the final one.
    Life(1) = 100;
    Life(2) = 200;
    Kordo::SetTimer(0);
    ASSERT_TRUE(game->WaitFor("Round/Final") && player.WaitForFight());
    // The listener writes to a local list, so it has to go before the list does.
    Audio::OnVoiceStarted.Unsubscribe(listening);
    EXPECT_THAT(heard, testing::ElementsAre("Round1", "Fight", "KO", "Perfect", "Round2", "Fight", "TimeOver",
                                            "FinalRound", "Fight"));
}

// Against the computer as between two players, the banner names the fighter who took the match, in the player's
// language; only the story's loss keeps its picture.
TEST_F(BattleHud, TheBannerNamesTheWinnerInThePlayersLanguage) {
    enum { SimplifiedChinese = 1, English, Japanese };
    Launch({.p1 = 0, .p2 = 2, .settings = {"debug.p2Cpu=true"}});
    MainAlertControl& banner = *Hud().mainAlertController;
    const struct {
        int language;
        int number;
        const char* shown;
    } cases[] = {{English, 1, "ALDREN wins!"},
                 {English, 2, "KAXOS wins!"},
                 {Japanese, 3, "ALDRENの勝利！"},
                 {SimplifiedChinese, 2, "KAXOS 获胜！"}};
    for (const auto& c : cases) {
        OptionHelper::SetLanuageValue(c.language);
        // The story's win goes by a number of its own, while the winner is still fighter 1.
        const int player = c.number == MainAlertControl::StoryPlayer1 ? 1 : c.number;
        banner.ShowPlayerWin(c.number, Kordo::ShownName(*Fighter(player).myInfo, " "));
        EXPECT_EQ(banner.winnerName->text, c.shown);
        EXPECT_TRUE(banner.winnerName->Object().IsActive());
        EXPECT_FALSE(banner.winDisplay->IsEnabled()) << "no picture behind the name";
    }
    banner.ShowPlayerWin(MainAlertControl::StoryPlayer1 + 1, "KAXOS");
    EXPECT_FALSE(banner.winnerName->Object().IsActiveSelf()) << "the story's loss";
    EXPECT_TRUE(banner.winDisplay->IsEnabled());

    // The last case left another language set.
    OptionHelper::SetLanuageValue(English);
    Player player(*game);
    ASSERT_TRUE(player.WinMatch(2) && game->WaitFor("Announcer/Winner"));
    EXPECT_EQ(banner.winnerName->text, "KAXOS wins!") << "the match's own call";
}

TEST_F(BattleHud, StartSkipsTheIntroAndPausesOnlyInARound) {
    Launch();
    // The intro is under way by now, so the first press skips it, and the second falls into the
    // call of the round, where it must not pause.
    Step(30);
    game->Press(KeyCode::Q);
    ASSERT_TRUE(game->WaitFor("Announcer/Round", 0.5));
    game->Press(KeyCode::Q);
    EXPECT_FALSE(Kordo::isPaused());

    ASSERT_TRUE(StepUntil(IsFighting));
    // Player 2 pauses this time, and the HUD has to remember who did.
    Hold(2, "S");
    ASSERT_TRUE(StepUntil(Kordo::isPaused, 5));
    EXPECT_EQ(Hud().whoPressPause, 2);
    // Start is let go, yet the pause is still too young to accept a resume; ten steps later it
    // does.
    Hold(2, "5");
    Step(2);
    PauseScreen::Ins->ResumeGame();
    EXPECT_TRUE(Kordo::isPaused()) << "too soon";

    Step(10);
    game->Press(KeyCode::Q);
    EXPECT_FALSE(Kordo::isPaused()) << "the Start that resumes does not pause again";
}

TEST_F(BattleHud, TheQuestionReturnsTheCursorToWhereItWas) {
    Start();
    Player player(*game);
    // One up from the first entry goes round to the last, which asks a question before it acts.
    ASSERT_TRUE(player.OpenPause() && player.Pick("", -1));
    ASSERT_TRUE(SceneObject::Find("Question"));
    player.Cancel();
    EXPECT_TRUE(Kordo::isPaused());
    // Confirms without moving: the question comes up again only if the cursor is still on the
    // entry that asked it.
    player.Confirm("");
    EXPECT_TRUE(SceneObject::Find("Question"));
}

// Starts in the fight against the boss, reached through the menu as a player would.
class ChallengeHud : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(player.ReachMainMenu() && player.OpenMode(MenuOptions::BossBattle));
        ASSERT_TRUE(player.Reach("CharacterSelection") && player.ChooseFighter(1, 0) && player.WaitForFight());
    }

    GameDriver game{{.settings = {"debug.start=menu"}}};
    Player player{game};
};

TEST_F(ChallengeHud, OnlyTheBossesFallCompletesIt) {
    // Losing comes first, because the flag would stay unproven if it were checked only after a
    // win.
    ASSERT_TRUE(player.WinRound(2));
    EXPECT_FALSE(Kordo::isChallengeComplete);
    Kordo::RepeatBattle();
    ASSERT_TRUE(player.WinRound(1));
    EXPECT_TRUE(Kordo::isChallengeComplete);
}

TEST_F(ChallengeHud, StartDoesNothingAfterGivingUp) {
    ASSERT_TRUE(player.OpenPause());
    PauseScreen::Ins->GoToMainMenu();
    // The way out has begun by then, and Start must not open the pause screen over it.
    game.RunFrames(5);
    EXPECT_TRUE(Kordo::isChallengeGiveUp);
    player.PressStart();
    EXPECT_FALSE(Kordo::isPaused());
}

}  // namespace
