/*
 * Compares the maths functions with the standard library and checks the conventions that callers
 * rely on: saturating conversions, the range of Euler angles, the direction of a half turn and the
 * independence of neighbouring seeds. The tests share no state and need no runtime.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/math/random.h"
#include "platform/math/vector.h"

namespace {

TEST(FightMaths, OurOwnFunctionsAgreeWithTheLibrarys) {
    // Covers about six turns each way, while angle / 40 sweeps -1 to 1 for Acos. ASSERT stops at
    // the first miss instead of printing thousands.
    for (float angle = -40; angle < 40; angle += 0.013f) {
        ASSERT_NEAR(Math::Sin(angle), std::sin(angle), 2e-7f) << angle;
        ASSERT_NEAR(Math::Cos(angle), std::cos(angle), 2e-7f) << angle;
        ASSERT_NEAR(Math::Atan2(std::sin(angle), std::cos(angle)), std::atan2(std::sin(angle), std::cos(angle)), 5e-7f);
        ASSERT_NEAR(Math::Acos(angle / 40), std::acos(angle / 40), 5e-7f) << angle;
    }
}

// A plain cast of such values is undefined in C++, so the functions have to settle the limits and
// NaN themselves.
TEST(FightMaths, ConversionToWholeNumbersSaturates) {
    EXPECT_EQ(Math::ToInt(Math::Infinity), INT_MAX);
    EXPECT_EQ(Math::FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Math::ToInt(std::nanf("")), 0);
}

TEST(FightMaths, EulerAnglesComeBack) {
    for (const Vector3& degrees :
         {Vector3(0, 270, 0), Vector3(10, 200, 330), Vector3(300, 45, 90), Vector3(90, 30, 0)}) {
        EXPECT_LT(Math::Distance(Math::EulerAngles(Math::Euler(degrees)), degrees), 0.05f) << degrees.x;
    }
}

TEST(FightMaths, AHalfTurnGoesTheWayItIsWritten) {
    const auto halfway = [](float from, float to) {
        return (Math::Slerp(Math::Euler(0, from, 0), Math::Euler(0, to, 0), 0.5f) * Math::Forward).z;
    };
    // -90 and 270 are the same direction, but their quaternions have opposite signs. That sign has
    // to decide the way round: through 0, where forward is +z, or through 180, where it is -z.
    EXPECT_NEAR(halfway(90, -90), 1, 1e-5f);
    EXPECT_NEAR(halfway(90, 270), -1, 1e-5f);
}

TEST(FightMaths, ConsecutiveSeedsGiveUnrelatedDraws) {
    constexpr int Faces = 6;
    constexpr int DrawsPerPair = 1000;
    std::array<int, std::size_t{Faces} * Faces> pairs{};
    for (int seed = 0; seed < Faces * Faces * DrawsPerPair; ++seed) {
        // The two draws form one index: 2 and then 5 give 2 * 6 + 5 = 17.
        ++pairs[Random(seed).Range(0, Faces) * Faces + Random(seed + 1).Range(0, Faces)];
    }
    // Chance alone spreads a count by about 31 around 1000, so 130 allows some four deviations.
    for (const int count : pairs) EXPECT_NEAR(count, DrawsPerPair, 130);
}

}  // namespace
