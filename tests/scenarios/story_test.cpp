/// The story from launch to its end, and what is left of it after the process dies.
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>

#include "core/battle_flow.h"
#include "core/config.h"
#include "core/players.h"
#include "core/sound.h"
#include "core/stored_keys.h"
#include "fighters/character_info.h"
#include "fighters/roster.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/scene/scenes.h"
#include "screens/flow/mode_starters.h"
#include "screens/story/unlock/block_reveal_screen.h"
#include "screens/story/unlock/unlock_block_act.h"
#include "support/launches.h"
#include "support/story_player.h"

namespace {

// The leading 1 marks the start of the nine block bits, so nothing uncovered is 512 and not 0.
// That keeps it apart from a value that was never stored.
constexpr int NoBlocks = 0b1'000'000'000;
constexpr int Boruun = 1;

/// The stored form of the blocks that the screen shows uncovered.
int BlocksOnScreen() {
    // The mask begins with the marker bit and moves left once per block, adding 1 if the block no
    // longer covers the picture. Nine covered blocks give 512, and with the first and last
    // uncovered it is 769, the same form as the stored progress.
    int mask = 1;
    for (const SceneObject* block : Scenes::FindFirst<BlockRevealScreen>()->blockObjs) {
        mask = mask * 2 + (block->Get<UnlockBlockAct>()->isShow() ? 0 : 1);
    }
    return mask;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Way {
    const char* name;
    Profile profile;
    Hands hands;
};

class StoryRun : public testing::TestWithParam<Way> {};

void LoseAndContinue(StoryPlayer& player) {
    // The name is copied before the match is lost, because it has to be compared after the fight
    // has been set up again.
    const std::string opponent = Kordo::GetPlayer2()->characterName;
    ASSERT_TRUE(player.WinMatch(2));
    ASSERT_TRUE(player.Accept("Question"));
    ASSERT_TRUE(player.Accept("Revived"));
    ASSERT_TRUE(player.WaitForFight());
    EXPECT_EQ(Kordo::GetPlayer2()->characterName, opponent);
    EXPECT_FALSE(SceneObject::Find("ContinueScreen"));
    EXPECT_EQ(Kordo::GetMusicClip(), Kordo::NowBGAudio);
}

/// `beforeTheLastWin` runs as the last battle is about to be won.
void PlayTournament(
    StoryPlayer& player, const std::function<void()>& beforeTheLastWin = [] {}) {
    constexpr int Battles = 6;
    // The player's own fighter is put in first, so meeting oneself fails just as meeting an
    // opponent twice does.
    std::set<std::string> fighters{Kordo::GetPlayer1()->characterName};
    for (int battle = 1; battle <= Battles; ++battle) {
        SCOPED_TRACE(battle);
        // Conversations are skipped before battles 1, 3 and 5 and read through before 2, 4 and 6,
        // so one run covers both ways.
        ASSERT_TRUE(battle % 2 == 0 ? player.ReadConversation() : player.Skip("ConversationScreen"));
        EXPECT_TRUE(fighters.insert(Kordo::GetPlayer2()->characterName).second) << "nobody is met twice";
        if (battle == 2 || battle == 4) {
            // The helper's ASSERT would return from the helper alone. This wrapper stops the
            // tournament as well, and the callers do the same with the tournament itself.
            ASSERT_NO_FATAL_FAILURE(LoseAndContinue(player));
        }
        if (battle == Battles) beforeTheLastWin();
        ASSERT_TRUE(player.WinMatch(1));

        // The first win takes the reveal, the next three decline it, and the fifth leads to a
        // scene instead. Nothing is handled after the sixth, so the caller finds the story right
        // behind the last win.
        if (battle == 1) {
            ASSERT_TRUE(player.Accept("RevealScreen") && player.Reach("Reward"));
            // The order matters: the progress is stored while the screen still shows all blocks
            // covered, and they are uncovered once the reward is accepted.
            EXPECT_NE(PlayerPrefsMgr::GetInt("OnUnlockingProgress", NoBlocks), NoBlocks) << "stored as it is promised";
            EXPECT_EQ(BlocksOnScreen(), NoBlocks);
            ASSERT_TRUE(player.Accept("Reward"));
            EXPECT_NE(BlocksOnScreen(), NoBlocks);
        } else if (battle < Battles - 1) {
            ASSERT_TRUE(player.Decline("RevealScreen"));
        } else if (battle == Battles - 1) {
            ASSERT_TRUE(player.Skip("GatesScreen"));
        }
    }
    EXPECT_EQ(Kordo::GetPlayer2()->characterName, "Boss");
}

TEST_P(StoryRun, ANewPlayerClearsItAndKeepsWhatItGave) {
    const Launches launches;
    launches.RunAndKill({.profile = GetParam().profile}, [&](GameDriver& game) {
        StoryPlayer player(game, GetParam().hands);
        ASSERT_TRUE(player.Begin(0));
        ASSERT_TRUE(player.Skip("OpeningScreen"));
        ASSERT_NO_FATAL_FAILURE(PlayTournament(player));
        ASSERT_TRUE(player.Reach("EpilogueScreen"));
        ASSERT_TRUE(player.Accept("Bonus") && player.Accept("Reward") && player.Reach("Farewell"));
        // The temporary stream is closed at the end of this statement, so the note is on disk
        // before the launch is killed. The file carries the mask over to the second launch.
        std::ofstream(launches.NotePath()) << BlocksOnScreen();
        ASSERT_TRUE(player.Accept("Farewell"));
        ASSERT_TRUE(player.Begin(0)) << "another run can begin";
    });

    launches.RunAndKill({.profile = GetParam().profile}, [&](GameDriver& game) {
        StoryPlayer player(game, GetParam().hands);
        ASSERT_TRUE(player.ReachMainMenu());
        // If the note could not be read this would stay 0, which no stored progress equals because
        // of its leading 1, so a lost note fails the test.
        int shown = 0;
        std::ifstream(launches.NotePath()) >> shown;
        EXPECT_EQ(CharacterUnlockController::Instance().characterUnlockData.OnUnlockingProgress, shown);
        EXPECT_EQ(PlayerPrefsMgr::GetInt(Kordo::UnlockDifficultKey), 0b1100) << "Easy opens Normal";
    });
}

INSTANTIATE_TEST_SUITE_P(, StoryRun,
                         testing::Values(Way{"ByKeys", Profile::Desktop, Hands::Keys},
                                         Way{"ByPad", Profile::Desktop, Hands::Pad},
                                         Way{"ByTouch", Profile::Touch, Hands::Pointer}),
                         [](const auto& way) { return way.param.name; });

TEST(Story, GivingUpEndsInTheMainMenuAndTheNextRunStartsOver) {
    GameDriver game({.settings = {"debug.start=menu"}});
    StoryPlayer player(game, Hands::Pointer);
    ASSERT_TRUE(player.Begin(0) && player.Skip("OpeningScreen") && player.ReadConversation() && player.WinMatch(2));
    ASSERT_TRUE(player.Decline("Question"));
    EXPECT_TRUE(SceneObject::Find("GameOver"));
    ASSERT_TRUE(player.Reach(Player::MainMenu));
    // A second run has to pass through the opening again and not resume at the battle that was
    // lost.
    EXPECT_TRUE(player.Begin(0) && player.Skip("OpeningScreen") && player.Reach("ConversationScreen"));
    EXPECT_THAT(game.Complaints(), testing::IsEmpty());
}

// It counts the uncovered blocks in the store and not on the screen, so it works where no reveal
// is showing.
int OpenBlocks() {
    const UnlockBlocks blocks = CharacterUnlockController::Instance().GetUnlockedBlock();
    return static_cast<int>(std::count(blocks.begin(), blocks.end(), true));
}

TEST(Story, AGameThatDiesInTheEpilogueKeepsTheClear) {
    const Launches launches;
    launches.RunAndKill({.settings = {"debug.start=menu"}}, [&](GameDriver& game) {
        StoryPlayer player(game, Hands::Keys);
        ASSERT_TRUE(player.Begin(0) && player.Skip("OpeningScreen"));
        // The count is noted just before the last win, when the reward of the first battle is
        // already in it. What the second launch finds beyond it must therefore come from the
        // clear.
        ASSERT_NO_FATAL_FAILURE(PlayTournament(player, [&] { std::ofstream(launches.NotePath()) << OpenBlocks(); }));
        ASSERT_TRUE(player.Reach("EpilogueScreen"));
        // The game is killed in the epilogue, before the bonus has been shown, so the clear must
        // have been stored by then.
        game.RunSeconds(3);
    });

    launches.RunAndKill({}, [&](GameDriver& game) {
        StoryPlayer player(game, Hands::Keys);
        ASSERT_TRUE(player.ReachMainMenu());
        int before = 0;
        std::ifstream(launches.NotePath()) >> before;
        EXPECT_EQ(OpenBlocks(), before + 1) << "a clear on Easy uncovers one more block";
        EXPECT_EQ(PlayerPrefsMgr::GetInt(Kordo::UnlockDifficultKey), 0b1100) << "and opens Normal";
    });
}

TEST(Story, TheNinthBlockEarnsTheFighterEvenIfTheGameDiesBeforeSayingSo) {
    const Launches launches;
    launches.RunAndKill({.settings = {"debug.start=menu"}}, [](GameDriver& game) {
        StoryPlayer player(game, Hands::Keys);
        ASSERT_TRUE(player.Begin(0) && player.Reach("OpeningScreen"));
        EXPECT_THAT(Kordo::GetStoryModeSelectableCharacters(), testing::SizeIs(1));
        // Eight of nine blocks are uncovered and the fifth is left, which makes 1007 in stored
        // form. The clear can uncover no other block, and its 16 brings the mask to 1023.
        CharacterUnlockController::Instance().UpdateUnlockBlock(
            {true, true, true, true, false, true, true, true, true});
        Kordo::StartStoryModeEndingScreen();
        ASSERT_TRUE(player.Reach("StoryClearScreen"));
        // The wait ends as soon as the ninth block is seen uncovered. The check after it makes
        // sure that the launch dies before the notice has come.
        ASSERT_TRUE(game.RunUntil([] { return BlocksOnScreen() == CharacterUnlockData::FullMask; }));
        EXPECT_FALSE(SceneObject::Find("Earned"));
    });

    launches.RunAndKill({}, [](GameDriver& game) {
        StoryPlayer player(game, Hands::Keys);
        // One fighter could be chosen in the first launch, so beginning with this one works only
        // if the award was stored before the game died.
        ASSERT_TRUE(player.Begin(Boruun));
        EXPECT_EQ(Kordo::GetPlayer1()->characterName, "Boruun");
        const CharacterUnlockData& progress = CharacterUnlockController::Instance().characterUnlockData;
        // The store has moved on to the fighter after the one earned, with all of its blocks
        // covered, so the finished picture is not counted again.
        EXPECT_EQ(progress.OnUnlockingCharacterIndex, Boruun + 1);
        EXPECT_EQ(progress.OnUnlockingProgress, NoBlocks);
    });
}

}  // namespace
