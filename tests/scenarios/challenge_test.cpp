/// The boss challenge: its stopwatch, its result screen and the best times.
#include <gmock/gmock.h>

#include <fstream>

#include "core/battle_flow.h"
#include "core/config.h"
#include "fighters/controls_script.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/scene/scenes.h"
#include "platform/sdk/leaderboards.h"
#include "screens/challenge/challenge_timer.h"
#include "screens/challenge/leaderboard_datas.h"
#include "sim/player.h"
#include "support/launches.h"

namespace {

constexpr int Kaxos = 2;
// The digit is the index of the fighter above; the two constants have to change together.
constexpr char BestTimeKey[] = "Character2BestScore";

// The steps depend on one another, and the first that fails ends the chain with false. The
// fighters are unlocked after the main menu is up and before the selection opens.
bool BeginChallenge(Player& player) {
    if (!player.ReachMainMenu()) return false;
    Player::EarnAllFighters();
    return player.OpenMode(MenuOptions::BossBattle) && player.Reach("CharacterSelection") &&
           player.ChooseFighter(1, Kaxos) && player.WaitForFight();
}

/// Ends the fight after that many seconds, and waits for the result.
bool EndAfter(GameDriver& game, Player& player, double seconds, int winner) {
    if (!player.WaitForFight()) return false;
    // The seconds count from the start of the fight, because of the wait above. What WinMatch
    // takes comes on top, so callers compare with a tolerance.
    game.RunSeconds(seconds);
    return player.WinMatch(winner) && player.Reach(winner == 1 ? "ChallengeResult/Complete" : "ChallengeResult/Failed");
}

// Needs the result screen to be up or on its way, and returns once the next fight has begun, so it
// can be followed directly by EndAfter.
bool Retry(Player& player) { return player.Reach("Retry") && player.Confirm("Retry") && player.WaitForFight(); }

class Challenge : public testing::TestWithParam<Hands> {};

TEST_P(Challenge, OnlyAFasterWinChangesTheBestTime) {
    GameDriver game;
    Player player(game, GetParam());
    ASSERT_TRUE(BeginChallenge(player));
    ASSERT_TRUE(EndAfter(game, player, 1, 2));
    EXPECT_FALSE(PlayerPrefsMgr::HasKey(BestTimeKey)) << "a loss";
    ASSERT_TRUE(player.Reach("Retry"));
    for (const char* banner : {"Announcer/Winner", "Announcer/WinBack"}) {
        EXPECT_EQ(SceneObject::Find(banner), nullptr) << banner << " stays in front of the result";
    }

    ASSERT_TRUE(Retry(player));
    // Puts the cursor's index on another fighter during the fight. A time filed by that index
    // would land under a different key, and the read below would not find it.
    Kordo::nowSelectCharacterIndex = Kaxos + 1;
    ASSERT_TRUE(EndAfter(game, player, 3, 1));
    const float best = PlayerPrefsMgr::GetFloat(BestTimeKey);
    EXPECT_NEAR(best, 3, 1.5) << "filed under the chosen fighter, wherever the cursor was";
    EXPECT_TRUE(game.ShowsText(LeaderboardDatas::Instance().GetCharacterLeaderboardData(Kaxos).bestScore));

    ASSERT_TRUE(Retry(player));
    ASSERT_TRUE(EndAfter(game, player, 4, 1));
    // Compared exactly: a slower win must leave the stored number untouched.
    EXPECT_EQ(PlayerPrefsMgr::GetFloat(BestTimeKey), best) << "a slower win";

    ASSERT_TRUE(Retry(player));
    ASSERT_TRUE(EndAfter(game, player, 2, 1));
    // The two wins waited 3 and 2 seconds. What winning itself takes is about the same in both, so
    // a tenth of a second is enough tolerance here, against 1.5 for the first win.
    EXPECT_NEAR(PlayerPrefsMgr::GetFloat(BestTimeKey), best - 1, 0.1);

    ASSERT_TRUE(player.Reach("Buttons/Leave"));
    player.Move(1, 0);
    EXPECT_TRUE(player.Confirm("Buttons/Leave") && player.Reach(Player::MainMenu));
    EXPECT_THAT(game.Complaints(), testing::IsEmpty());
}

// The whole test runs once for each way of playing: keys, pad and pointer.
INSTANTIATE_TEST_SUITE_P(, Challenge, testing::Values(Hands::Keys, Hands::Pad, Hands::Pointer));

TEST(ChallengeTime, GivingUpShowsTheTimeOfThePauseAndStoresNothing) {
    GameDriver game({.settings = {"debug.start=menu"}});
    Player player(game, Hands::Pointer);
    ASSERT_TRUE(BeginChallenge(player));
    game.RunSeconds(1);
    ASSERT_TRUE(player.OpenPause());
    // Neither five seconds in the pause menu nor a minute on the result screen may change this
    // value, so it is compared exactly later on.
    const float atPause = Kordo::completeChallengeTime;
    game.RunSeconds(5);
    ASSERT_TRUE(player.Confirm("Menu/Quit") && player.Confirm("Yes") && player.Reach("ChallengeResult/Failed"));
    game.RunSeconds(60);
    EXPECT_EQ(Kordo::completeChallengeTime, atPause);
    EXPECT_FALSE(PlayerPrefsMgr::HasKey(BestTimeKey));
    // A challenge that was given up can still be tried again and won.
    EXPECT_TRUE(Retry(player) && EndAfter(game, player, 1, 1));
    EXPECT_THAT(game.Complaints(), testing::IsEmpty());
}

TEST(ChallengeTime, StandsStillBehindTheQuitDialog) {
    GameDriver game({.settings = {"debug.start=menu"}});
    Player player(game);
    ASSERT_TRUE(BeginChallenge(player));
    game.RunSeconds(1);
    const ChallengeTimer& stopwatch = *Scenes::FindFirst<ChallengeTimer>();
    game.Press(KeyCode::Escape);
    ASSERT_TRUE(game.WaitFor("QuitDialog"));
    const float atQuestion = stopwatch.timer;
    game.RunSeconds(5);
    EXPECT_NEAR(stopwatch.timer, atQuestion, 0.1);
    ASSERT_TRUE(player.Confirm("No"));
    // Read afresh after the dialog closes, so that the next check measures only the second that
    // follows.
    const float back = stopwatch.timer;
    game.RunSeconds(1);
    EXPECT_NEAR(stopwatch.timer, back + 1, 0.05) << "and runs on when the game is back";
    EXPECT_THAT(game.Complaints(), testing::IsEmpty());
}

TEST(ChallengeTime, OutlivesAProcessThatDiesAtTheKnockOut) {
    const Launches launches;
    launches.RunAndKill({.settings = {"debug.start=menu"}}, [](GameDriver& game) {
        Player player(game);
        ASSERT_TRUE(BeginChallenge(player));
        game.RunSeconds(1);
        // The process is killed right after the round is won, before any result screen is awaited.
        // The time must already be on disk by then.
        ASSERT_TRUE(player.WinRound(1));
    });
    launches.RunAndKill({.settings = {"debug.start=menu"}}, [](GameDriver& game) {
        Player player(game);
        ASSERT_TRUE(player.ReachMainMenu());
        Player::EarnAllFighters();
        ASSERT_TRUE(player.OpenMode(MenuOptions::BossBattle) && player.Reach("CharacterSelection"));
        // The text shown for a fighter without a time. Hovering the fighter who won must replace
        // it with a time below ten seconds, which begins with "00:0".
        EXPECT_TRUE(game.ShowsText("59:59:99"));
        ASSERT_TRUE(player.Hover(1, Kaxos));
        EXPECT_TRUE(game.ShowsText("00:0"));
    });
}

TEST(ChallengeTime, IsWrittenInHundredthsAndReportedInMilliseconds) {
    GameDriver game;
    game.RunFrames();
    LeaderboardDatas& times = LeaderboardDatas::Instance();
    PlayerPrefsMgr::SetFloat(BestTimeKey, -1);
    // A negative time counts as none and shows the same placeholder as an empty record.
    EXPECT_EQ(times.GetCharacterLeaderboardData(Kaxos).bestScore, "59:59:99") << "a stored time that cannot be";
    times.SetCharacterLeaderboardData(Kaxos, 83.456f);
    game.RunFrames(2);
    // 83.456 seconds are 1 minute and 23.456 seconds. The text cuts the last digit instead of
    // rounding it, while the leaderboard gets the full 83456 milliseconds.
    EXPECT_EQ(times.GetCharacterLeaderboardData(Kaxos).bestScore, "01:23:45");
    EXPECT_EQ(Leaderboards::BestScore(times.GetLeaderboardID(Kaxos)), 83456);
    // An index without a leaderboard gives an empty identifier.
    EXPECT_EQ(times.GetLeaderboardID(10), "");
}

}  // namespace
