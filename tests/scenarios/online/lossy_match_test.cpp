/*
 * Plays one online match over a slow, lossy network, with a spectator from the start and one who
 * joins late, and compares what they saw.
 */
#include <gmock/gmock.h>

#include "sim/online/online_match.h"

namespace {

TEST(LossyMatch, FightersAndSpectatorsSeeTheSameFight) {
    const OnlineMatchOptions options{.battle = {.p1 = 6, .p2 = 5},
                                     .network = {.delay = 80, .jitter = 20, .loss = 5},
                                     .spectators = 1,
                                     .lateSpectators = 1,
                                     .stall = 2,
                                     .rounds = 1,
                                     .timer = 30};
    const std::optional<Verdict> verdict = PlayOnlineMatch(options);
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->mismatches, 0) << testing::PrintToString(verdict->complaints);
    // Shows that the network really disturbed the fight; the next check rules out a match without
    // mismatches because nothing was compared.
    EXPECT_GT(verdict->rollbacks, 0);
    EXPECT_THAT(verdict->framesCompared, testing::Each(testing::Gt(0)));
}

}  // namespace
