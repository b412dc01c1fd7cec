/// A time as the challenge shows it.
#pragma once

#include <string>

class Text;

/// Each part has two digits.
struct ClockReading {
    explicit ClockReading(float time);

    /// Any of the texts may be missing.
    void ShowOn(Text* minutesText, Text* secondsText, Text* hundredthsText) const;

    std::string minutes;
    std::string seconds;
    std::string hundredths;
};
