/*
 * Presents connected pads as numbered joysticks, using one table of axes and one of buttons for
 * each pad family. An axis number picks a Source, which ReadSource works out from the pad's
 * sticks, triggers or d-pad; a button's number is its position in the table. Joysticks count from
 * 1 and slots from 0, so joystick 1 is slot 0.
 */
#include "platform/devices/raw_joystick.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/devices/controller_package.h"
#include "platform/devices/devices.h"

namespace Devices {
namespace {

enum class Source { Unused, LeftX, LeftY, RightX, RightY, DpadX, DpadY, LeftTrigger, RightTrigger, BothTriggers };

// Indexed by the axis number less one. Axis 3 combines both triggers here, while axes 9 and 10
// give each one alone.
constexpr Source XInputAxes[AxesPerJoystick] = {
    Source::LeftX, Source::LeftY, Source::BothTriggers, Source::RightX,      Source::RightY,
    Source::DpadX, Source::DpadY, Source::Unused,       Source::LeftTrigger, Source::RightTrigger};
constexpr Source GenericAxes[AxesPerJoystick] = {Source::LeftX,  Source::LeftY,  Source::RightX, Source::Unused,
                                                 Source::Unused, Source::RightY, Source::DpadX,  Source::DpadY,
                                                 Source::Unused, Source::Unused};

// The order sets the raw button numbers: Back is 6 here but 8 in the generic table, where the two
// triggers come before it.
constexpr PadButton XInputButtons[] = {
    PadButton::South,         PadButton::East, PadButton::West,  PadButton::North,     PadButton::LeftShoulder,
    PadButton::RightShoulder, PadButton::Back, PadButton::Start, PadButton::LeftStick, PadButton::RightStick};
constexpr PadButton GenericButtons[] = {PadButton::West,        PadButton::South,        PadButton::East,
                                        PadButton::North,       PadButton::LeftShoulder, PadButton::RightShoulder,
                                        PadButton::LeftTrigger, PadButton::RightTrigger, PadButton::Back,
                                        PadButton::Start,       PadButton::LeftStick,    PadButton::RightStick};

// The dead zone is applied to each pad axis first, so signs and differences work on values that
// have already passed it.
float ReadSource(int slot, Source source) {
    const auto axis = [slot](PadAxis which) { return ControllerPackage::ApplyDeadZone(ReadPadAxis(slot, which)); };
    const auto held = [slot](PadButton button) { return Step().Pad(slot, button) ? 1.0f : 0.0f; };
    switch (source) {
        case Source::LeftX: return axis(PadAxis::LeftX);
        // Pad sticks have up positive and raw joysticks have down positive, hence the minus. The
        // d-pad below keeps up positive.
        case Source::LeftY: return -axis(PadAxis::LeftY);
        case Source::RightX: return axis(PadAxis::RightX);
        case Source::RightY: return -axis(PadAxis::RightY);
        case Source::DpadX: return held(PadButton::DpadRight) - held(PadButton::DpadLeft);
        case Source::DpadY: return held(PadButton::DpadUp) - held(PadButton::DpadDown);
        case Source::LeftTrigger: return axis(PadAxis::LeftTrigger);
        case Source::RightTrigger: return axis(PadAxis::RightTrigger);
        // A left trigger at 1 and a right one at 0.25 give -0.75; both fully pulled give 0, the
        // same as at rest.
        case Source::BothTriggers: return axis(PadAxis::RightTrigger) - axis(PadAxis::LeftTrigger);
        case Source::Unused: break;
    }
    return 0;
}

float AxisOfSlot(int slot, int axis) {
    const PadInfo* pad = ConnectedPad(slot);
    if (!pad) return 0;
    // The index needs an axis from 1 to 10, which JoystickAxis checks before it calls here.
    return ReadSource(slot, (pad->family == PadFamily::XInput ? XInputAxes : GenericAxes)[axis - 1]);
}

}  // namespace

std::vector<std::string> JoystickNames() {
    std::vector<std::string> names;
    for (int slot = 0; slot < MaxPads; ++slot) {
        const PadInfo* pad = ConnectedPad(slot);
        if (!pad) continue;
        // Grows only for a connected pad: with slots 0 and 2 in use the list has three names, the
        // middle one empty. With no pads it stays empty.
        names.resize(slot + 1);
        // Callers tell layouts apart by name, and many pads of this family do not say so.
        names[slot] = pad->family == PadFamily::XInput ? pad->name + " (Xbox 360 layout)" : pad->name;
    }
    return names;
}

float JoystickAxis(int joystick, int axis) {
    if (ControllerPackage::IsReady() || axis < 1 || axis > AxesPerJoystick) return 0;
    if (joystick != 0) return AxisOfSlot(joystick - 1, axis);
    float furthest = 0;
    for (int slot = 0; slot < MaxPads; ++slot) {
        const float value = AxisOfSlot(slot, axis);
        // Compares sizes but keeps the sign, so -0.8 wins over 0.5. On a tie the lower slot stays.
        if (std::abs(value) > std::abs(furthest)) furthest = value;
    }
    return furthest;
}

std::optional<int> RawButtonNumber(PadFamily family, PadButton button) {
    using Buttons = std::span<const PadButton>;
    // The two tables differ in length, 10 and 12 entries, so a span gives them a common type for
    // the search.
    const Buttons buttons = family == PadFamily::XInput ? Buttons(XInputButtons) : Buttons(GenericButtons);
    const auto found = std::find(buttons.begin(), buttons.end(), button);
    if (found == buttons.end()) return std::nullopt;
    return static_cast<int>(found - buttons.begin());
}

}  // namespace Devices
