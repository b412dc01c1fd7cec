/// Pads seen as plain joysticks: numbered buttons (see `JoystickButton`) and numbered axes, laid
/// out as each pad family's driver does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/devices/pad.h"

namespace Devices {

inline constexpr int AxesPerJoystick = 10;

/// One name for each slot up to the last one in use; empty for a free slot before it.
std::vector<std::string> JoystickNames();

/// Axis 1 to 10 of joystick 1 to 4 in the current step; joystick 0 is the one pushed furthest.
/// Axes 1 and 2 are the left stick, with down positive. All read 0 while the controller package
/// is ready, since the pads are then its to read.
float JoystickAxis(int joystick, int axis);

/// None for the controls that the family reports as axes.
std::optional<int> RawButtonNumber(PadFamily family, PadButton button);

}  // namespace Devices
