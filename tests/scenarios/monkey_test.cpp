#include "sim/monkey.h"

#include <gtest/gtest.h>

namespace {

class MonkeyRun : public testing::TestWithParam<const char*> {};

TEST_P(MonkeyRun, RandomPressesNeitherCrashNorTrap) {
    const MonkeyReport report =
        RunMonkey({.profile = *ParseProfile(GetParam()), .settings = {"server.address=127.0.0.1:1"}}, 40000);
    EXPECT_EQ(report.trap, "");
    EXPECT_GT(report.places.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(, MonkeyRun, testing::Values("desktop", "touch", "console"),
                         [](const auto& profile) { return profile.param; });

}  // namespace
