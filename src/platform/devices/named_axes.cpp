/*
 * Turns an axis name into a reading of the current step. GetAxisRaw tries the joystick pattern
 * first, then the mouse names and last the table that DefineKeyAxis fills, so a key axis defined
 * under a built-in name is not reached. GetButton takes the same path and counts as held while the
 * reading is above zero.
 */
#include "platform/devices/named_axes.h"

#include <charconv>
#include <map>

#include "platform/devices/devices.h"
#include "platform/devices/raw_joystick.h"

namespace Devices {
namespace {

constexpr float MouseUnitsPerPixel = 0.1f;

struct KeyAxis {
    KeyCode negative, positive;
};

std::map<std::string, KeyAxis, std::less<>> keyAxes;

// Cuts the prefix off only when it matches; otherwise the text stays as it was.
bool Consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

std::string JoystickAxisName(JoystickAxisId id) {
    return "Joy" + (id.joystick == 0 ? "" : std::to_string(id.joystick)) + " Axis " + std::to_string(id.axis);
}

std::optional<JoystickAxisId> ParseJoystickAxisName(std::string_view name) {
    JoystickAxisId id;
    if (!Consume(name, "Joy") || name.empty()) return std::nullopt;
    // Without a digit the joystick stays 0: "Joy Axis 3" gives {0, 3} and "Joy2 Axis 3" gives {2,
    // 3}. In "Joy5 Axis 3" the 5 is left in place, so the next match fails.
    if (name.front() >= '1' && name.front() <= '0' + MaxPads) {
        id.joystick = name.front() - '0';
        name.remove_prefix(1);
    }
    if (!Consume(name, " Axis ")) return std::nullopt;
    const char* end = name.data() + name.size();
    const auto parsed = std::from_chars(name.data(), end, id.axis);
    // The number must fill the rest of the name; "Joy Axis 3x" fails because parsing stops before
    // the x.
    if (parsed.ec != std::errc() || parsed.ptr != end || id.axis < 1 || id.axis > AxesPerJoystick) return std::nullopt;
    return id;
}

void DefineKeyAxis(std::string_view name, KeyCode negative, KeyCode positive) {
    keyAxes[std::string(name)] = {negative, positive};
}

float GetAxisRaw(std::string_view name) {
    if (const auto id = ParseJoystickAxisName(name)) return JoystickAxis(id->joystick, id->axis);
    if (name == "Mouse Horizontal") return Step().MouseDelta().x * MouseUnitsPerPixel;
    if (name == "Mouse Vertical") return Step().MouseDelta().y * MouseUnitsPerPixel;
    if (name == "Mouse Wheel") return Step().Wheel();
    const auto found = keyAxes.find(name);
    if (found == keyAxes.end()) return 0;
    // Equal readings of the two keys cancel out to 0.
    return static_cast<float>(Step().Key(found->second.positive)) -
           static_cast<float>(Step().Key(found->second.negative));
}

bool GetButton(std::string_view name) { return GetAxisRaw(name) > 0; }

}  // namespace Devices
