#include <gmock/gmock.h>

#include "core/battle_flow.h"
#include "fighters/controls_script.h"
#include "netcode/simulated_match.h"
#include "sim/fight/sync_test.h"

namespace {

using testing::Each;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Optional;

constexpr int Mirelle = 5;
constexpr int Oriwen = 6;
constexpr int Boss = 10;

/// The parameter is player 1's character, who fights the next one of the roster.
class SnapshotTest : public testing::TestWithParam<int> {};

TEST_P(SnapshotTest, UndoingWrongFramesLeavesNoTrace) {
    constexpr int RosterSize = 11;
    SyncTestOptions options;
    options.battle.p1 = GetParam();
    options.battle.p2 = (GetParam() + 1) % RosterSize;
    options.frames = 2000;
    const SyncTestResult result = RunSyncTest(options);
    EXPECT_EQ(result.difference, std::nullopt);
    EXPECT_GT(result.hits, 5);
}

INSTANTIATE_TEST_SUITE_P(Roster, SnapshotTest, testing::Values(0, 2, 4, 6, 8, 10));

TEST(SyncTest, NamesAFieldThatARestoreGotWrong) {
    SyncTestOptions options;
    options.afterRestore = [] { ++Kordo::p2ControlsScript->state.consecutiveCrumple; };
    EXPECT_THAT(RunSyncTest(options).difference, Optional(HasSubstr("Player2.controls.consecutiveCrumple")));
}

/// Two fighters who draw at different rates, one of whom stalls; a spectator from the start and one who comes late.
SimulatedMatch RoughMatch(int p1, int p2) {
    SimulatedMatch match;
    match.battle.p1 = p1;
    match.battle.p2 = p2;
    match.battle.driver.settings = {"debug.timer=20"};
    match.seconds = 50;
    match.peers = {{.framesPerSecond = 144, .skipsIntro = true},
                   {.framesPerSecond = 30, .stallStart = 12, .stallEnd = 14},
                   {},
                   {.joinTime = 40}};
    return match;
}

/// Gives what the first fighter saw.
std::set<std::string> ExpectAgreement(const SimulatedMatch& match) {
    const std::vector<Testimony> testimonies = Play(match);
    EXPECT_EQ(testimonies.size(), match.peers.size());
    const Verdict verdict = Compare(testimonies);
    EXPECT_THAT(verdict.complaints, IsEmpty());
    EXPECT_THAT(verdict.framesCompared, Each(Gt(300)));
    EXPECT_GT(verdict.frames, 1500) << "more than one round";
    EXPECT_GT(verdict.rollbacks, 100);
    return testimonies.empty() ? std::set<std::string>() : testimonies.front().sights;
}

TEST(OnlineFight, EverybodySeesTheSameProjectilesAndThrows) {
    EXPECT_THAT(ExpectAgreement(RoughMatch(0, 1)), IsSupersetOf({"projectile", "ThrowExecute"}));
}

/// The scripted players choose their moves at random, so it may take several matches to show everything.
void ExpectAgreementThrough(int p1, int p2, std::set<std::string> sights) {
    constexpr int MaxMatches = 6;
    SimulatedMatch match = RoughMatch(p1, p2);
    for (int played = 0; played < MaxMatches && !sights.empty(); ++played) {
        match.battle.driver.seed = played + 1;
        for (const std::string& sight : ExpectAgreement(match)) sights.erase(sight);
    }
    EXPECT_THAT(sights, IsEmpty()) << "never seen";
}

TEST(OnlineFight, EverybodySeesTheSameBuffsAndSlowMotion) {
    ExpectAgreementThrough(Boss, Mirelle, {"buff", "slow motion"});
}

TEST(OnlineFight, EverybodySeesTheSameChangeOfStance) { ExpectAgreementThrough(Oriwen, Mirelle, {"stance"}); }

}  // namespace
