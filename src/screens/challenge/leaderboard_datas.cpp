/*
 * Keeps one best time per character index in the player preferences, as seconds, where lower is
 * better. The display, the comparison and the report all read it through `BestTime`, so they agree
 * on what counts as having no time yet.
 */
#include "screens/challenge/leaderboard_datas.h"

#include <fmt/core.h>

#include "core/battle_flow.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/math/math.h"
#include "platform/sdk/leaderboards.h"
#include "platform/storage/deployment.h"
#include "screens/challenge/clock_reading.h"

namespace {

/// The longest time that the clock can show.
constexpr float NoBestTime = 3599.99f;
constexpr float MillisecondsPerSecond = 1000;

constexpr const char* LeaderboardSettings[] = {
    "CHARACTER_ONE_LEADERBOARD", "CHARACTER_TWO_LEADERBOARD", "CHARACTER_THR_LEADERBOARD", "CHARACTER_FOU_LEADERBOARD",
    "CHARACTER_FIV_LEADERBOARD", "CHARACTER_SIX_LEADERBOARD", "CHARACTER_SEV_LEADERBOARD", "CHARACTER_EIG_LEADERBOARD",
    "CHARACTER_NIG_LEADERBOARD", "CHARACTER_TEN_LEADERBOARD"};

std::string BestTimeKey(int index) { return fmt::format("Character{}BestScore", index); }

// A stored value that is zero, negative or not below the ceiling counts as no time, and reads as
// 59:59:99. Any real time under the ceiling therefore beats it.
float BestTime(int index) {
    const float stored = PlayerPrefsMgr::GetFloat(BestTimeKey(index), NoBestTime);
    return stored > 0 && stored < NoBestTime ? stored : NoBestTime;
}

}  // namespace

LeaderboardDatas& LeaderboardDatas::Instance() {
    static LeaderboardDatas instance;
    return instance;
}

std::string LeaderboardDatas::GetLeaderboardID(int index) const {
    if (!HasIndex(LeaderboardSettings, index)) return "";
    return Deployment::Text(fmt::format("leaderboards.{}", LeaderboardSettings[index]));
}

LeaderboardData LeaderboardDatas::GetCharacterLeaderboardData(int index) const {
    Kordo::nowSelectCharacterIndex = index;
    const ClockReading best(BestTime(index));
    return {Join({best.minutes, best.seconds, best.hundredths}, ":"), GetLeaderboardID(index)};
}

void LeaderboardDatas::SetCharacterLeaderboardData(int index, float score) {
    // An equal time is not written again.
    if (score < BestTime(index)) {
        PlayerPrefsMgr::SetFloat(BestTimeKey(index), score);
        PlayerPrefsMgr::Save();
    }
    // Read again after the save, so that the report carries the better time: with 80 stored, a run
    // of 75.5 reports 75500, and a run of 90 reports 80000.
    Leaderboards::ReportScore(Math::ToInt(BestTime(index) * MillisecondsPerSecond), GetLeaderboardID(index));
}
