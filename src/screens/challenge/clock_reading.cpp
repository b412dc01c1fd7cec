/*
 * Splits seconds into minutes, seconds and hundredths, rounding down, so that 75.5 reads 01, 15
 * and 50.
 */
#include "screens/challenge/clock_reading.h"

#include <fmt/core.h>

#include "platform/math/math.h"
#include "platform/ui/text.h"

namespace {

constexpr int SecondsPerMinute = 60;
constexpr int HundredthsPerSecond = 100;

// The width is a minimum: 5 gives 05, and 100 keeps its three digits.
std::string TwoDigits(int number) { return fmt::format("{:02}", number); }

}  // namespace

ClockReading::ClockReading(float time)
    : minutes(TwoDigits(Math::FloorToInt(time) / SecondsPerMinute)),
      seconds(TwoDigits(Math::FloorToInt(time) % SecondsPerMinute)),
      hundredths(TwoDigits(Math::FloorToInt(time * HundredthsPerSecond) % HundredthsPerSecond)) {}

void ClockReading::ShowOn(Text* minutesText, Text* secondsText, Text* hundredthsText) const {
    // A part without a text is skipped, and the others are still written.
    if (minutesText) minutesText->text = minutes;
    if (secondsText) secondsText->text = seconds;
    if (hundredthsText) hundredthsText->text = hundredths;
}
