/// Device input by name, as the current step sees it.
///
/// Built in are "Mouse Horizontal", "Mouse Vertical", "Mouse Wheel", "Joy Axis 1" to "Joy Axis 10"
/// for any joystick, and "Joy1 Axis 1" to "Joy4 Axis 10". An unknown name is at rest.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/devices/key_code.h"

namespace Devices {

struct JoystickAxisId {
    /// 0 for any joystick.
    int joystick = 0;
    int axis = 1;
};

std::string JoystickAxisName(JoystickAxisId id);
std::optional<JoystickAxisId> ParseJoystickAxisName(std::string_view name);

/// Adds or replaces an axis worked by keys. A button has only the positive key.
void DefineKeyAxis(std::string_view name, KeyCode negative, KeyCode positive);

float GetAxisRaw(std::string_view name);
bool GetButton(std::string_view name);

}  // namespace Devices
