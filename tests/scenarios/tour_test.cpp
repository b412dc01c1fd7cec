/*
 * Walks each leg of the tour through all languages in a test of its own, so a failure names both
 * leg and language.
 */
#include "sim/tour/tour.h"

#include <gtest/gtest.h>

#include "platform/base/strings.h"

namespace {

constexpr int LanguageCount = 5;

class EveryLeg : public testing::TestWithParam<TourLeg> {};

TEST_P(EveryLeg, ShowsNoFaultyTextAndLogsNoWarningInAnyLanguage) {
    for (int language = 0; language < LanguageCount; ++language) {
        EXPECT_TRUE(WalkLeg(GetParam(), "", language)) << "in language " << language;
    }
}

// GoogleTest does not accept dashes in test names.
INSTANTIATE_TEST_SUITE_P(, EveryLeg, testing::ValuesIn(TourLegs()),
                         [](const auto& leg) { return ReplaceAll(leg.param.name, "-", "_"); });

}  // namespace
