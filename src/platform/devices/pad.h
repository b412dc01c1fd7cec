/// The controls of a game pad, named by where they sit.
#pragma once

#include <string>

enum class PadButton {
    // clang-format off
    South, East, West, North, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger,
    Back, Start, LeftStick, RightStick, DpadUp, DpadDown, DpadLeft, DpadRight,
    // clang-format on
};
inline constexpr int PadButtonCount = 16;

/// Sticks read -1 to 1 with right and up positive, triggers 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int PadAxisCount = 6;

/// A pad keeps its slot, 0 to 3, until it is pulled out.
inline constexpr int MaxPads = 4;

/// Decides how the raw joystick view numbers a pad's buttons and axes.
enum class PadFamily { XInput, Generic };

struct PadInfo {
    std::string name;
    PadFamily family = PadFamily::XInput;
};
