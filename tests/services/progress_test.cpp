/*
 * Checks the progress kept for a player: skin slots opened by arcade runs, biographies read,
 * scores, achievements and statistics. The Skins tests work on their own SkinUserData, while the
 * restart test uses the shared instances, writes in a child process and reads the results back
 * here through the same data folder and server.
 */
#include <gtest/gtest.h>

#include "foundation/player_prefs_mgr.h"
#include "online/friends/steam_manager.h"
#include "platform/sdk/leaderboards.h"
#include "services/progress/biography_user_data.h"
#include "services/progress/skin_user_data.h"
#include "services/progress/steam_achi.h"
#include "sim/child_process.h"
#include "sim/game_driver.h"
#include "sim/server_process.h"
#include "support/runtime_fixture.h"

namespace {

using Flags = SingleSkinInfo::Flags;
using enum AIDifficultyLevel;

class Skins : public RuntimeTest {
protected:
    SkinUserData skins;
};

// SetArcadeNumByName returns how many slots the run opened, so the returns add up to the open
// slots. On VeryHard without a retry they are 2 + 1 + 1 + 0, which opens four; with a retry, three
// runs open one each and slot 3 stays closed.
TEST_F(Skins, RunsUnlockSlotsByDifficulty) {
    const struct {
        AIDifficultyLevel level;
        bool retried;
        std::vector<int> unlockedByRun;
        Flags slots;
    } cases[] = {{Normal, false, {1, 0}, {1, 0, 0, 0, 0}},
                 {Hard, false, {1, 1, 0}, {1, 1, 0, 0, 0}},
                 {VeryHard, true, {1, 1, 1}, {1, 1, 1, 0, 0}},
                 {VeryHard, false, {2, 1, 1, 0}, {1, 1, 1, 1, 0}}};
    for (const auto& c : cases) {
        skins = {.IsRety = c.retried};
        skins.AddNewGod("Aldren");
        for (const int unlocked : c.unlockedByRun) EXPECT_EQ(skins.SetArcadeNumByName(c.level, "Aldren"), unlocked);
        EXPECT_EQ(*skins.GetUnlockSkinDataByName("Aldren"), c.slots);
        // Slot 3 decides whether all skins count as unlocked; the last slot is still closed even
        // then.
        EXPECT_EQ(skins.IsAllUnlockSkinByName("Aldren"), c.slots[3]);
    }
    EXPECT_EQ(skins.SetArcadeNumByName(Hard, "Nobody"), 0);
}

TEST_F(Skins, TheStoresBitsRunFromSlotZeroAndNoStoreUnlocksNothing) {
    // The lowest of five bits belongs to the last slot: 1 opens slot 4 and 16 opens slot 0.
    // Although -1 has all its bits set, it must open nothing.
    const std::pair<int, Flags> cases[] = {{1, {0, 0, 0, 0, 1}}, {16, {1, 0, 0, 0, 0}}, {-1, {}}};
    for (const auto& [value, slots] : cases) {
        SingleSkinInfo info;
        skins.CheckSkinUnlockData(info, value);
        EXPECT_EQ(info.UnlockSkins, slots) << value;
    }
}

TEST_F(Skins, ShortEntriesAreWidenedAndUnreadableRecordsAreEmpty) {
    PlayerPrefsMgr::SetString(SkinUserData::SkinValueKey, R"({"Datas":[{"Name":"A","ArcadeNum":[0,0,0,0,0]},
        {"Name":"B","UnlockSkins":[true,false,true],"ArcadeNum":[1,1,3],"ShowSkinsUI":[]}]})");
    skins.LoadData();
    EXPECT_EQ(*skins.GetUnlockSkinDataByName("B"), (Flags{1, 0, 1, 0, 0}));
    EXPECT_EQ(skins.SetArcadeNumByName(VeryHard, "B"), 2);

    // A single bad field is enough to drop the whole skin record, while a newly built
    // BiographyUserData still comes up with its ten entries.
    for (const char* damaged : {"{", "[1]", R"({"Datas":[{"Name":"B","ArcadeNum":"x"},3]})"}) {
        PlayerPrefsMgr::SetString(SkinUserData::SkinValueKey, damaged);
        PlayerPrefsMgr::SetString(BiographyUserData::BiographyValueKey, damaged);
        skins.LoadData();
        EXPECT_TRUE(skins.UserDataInfo.Datas.empty()) << damaged;
        EXPECT_EQ(BiographyUserData().UserDataInfo.Datas.size(), 10u) << damaged;
    }
}

TEST(Progress, SurvivesARestart) {
    const ServerProcess server;
    const TempFolder folder;
    const DriverOptions options{.settings = {"debug.start=menu", "store.enabled=true", server.Setting()},
                                .dataFolder = folder.path};
    SkinUserData& skins = SkinUserData::Instance();
    // The manager is fetched for its effect alone, so that it exists before the skins are loaded.
    const auto load = [&skins](GameDriver& game) {
        game.WaitFor("MainMenuScreen_New_V2");
        SteamManager::Instance();
        skins.LoadData();
    };
    ASSERT_TRUE(RunInChild([&] {
        GameDriver game(options);
        load(game);
        // The second run only advances a counter.
        skins.SetArcadeNumByName(Easy, "Kaxos");
        skins.SetArcadeNumByName(Hard, "Kaxos");
        BiographyUserData::Instance().SetReadByName("Kethu");
        // The lowest time is the best one, so 700 is kept although 800 is reported after it.
        for (const int time : {900, 700, 800}) Leaderboards::ReportScore(time, "board");
        StoreStats::SetAchievement("First");
        SteamAchi& store = SteamAchi::Instance();
        // Without a value, SaveStats fails on a statistic that has none yet and leaves it at 0.
        // After 4 has been stored the same call adds one, which gives the 5 read after the
        // restart.
        return !store.SaveStats("wins") && store.GetStats("wins") == 0 && store.SaveStats("wins", 4) &&
               store.SaveStats("wins");
    }));

    GameDriver game(options);
    load(game);
    EXPECT_EQ(skins.UserDataInfo.Datas.size(), 10u);
    EXPECT_EQ(skins.SetArcadeNumByName(Hard, "Kaxos"), 1);
    // A record that had been lost would have only one slot open after this single run; the second
    // open slot comes from the child's runs.
    EXPECT_EQ(*skins.GetUnlockSkinDataByName("Kaxos"), (Flags{1, 1, 0, 0, 0}));
    EXPECT_TRUE(BiographyUserData::Instance().CheckIsRead("Kethu"));
    EXPECT_FALSE(BiographyUserData::Instance().CheckIsRead("Aldren"));
    EXPECT_EQ(Leaderboards::BestScore("board"), 700);
    EXPECT_EQ(SteamAchi::Instance().GetStats("wins"), 5);

    // The reset clears the statistics but leaves the achievements in place.
    SteamAchi::Instance().ReStats();
    EXPECT_EQ(SteamAchi::Instance().GetStats("wins"), 0);
    EXPECT_EQ(StoreStats::GetAchievement("First"), true);
}

}  // namespace
