/*
 * Turns a player's numbered action into a pad button or stick axis through one table, and reads
 * that control from the step view of the devices. While the step is muted, every reading is
 * therefore at rest.
 */
#include "platform/devices/controller_package.h"

#include <cmath>
#include <variant>

#include "platform/devices/devices.h"

namespace ControllerPackage {
namespace {

// Exactly 0.4 already passes. Values are not rescaled, so a reading goes from 0 straight to 0.4.
constexpr float DeadZone = 0.4f;

using Control = std::variant<PadButton, PadAxis>;

/// In the order of `ActionId`.
constexpr Control Controls[ActionCount] = {
    PadButton::East,      PadButton::North,      PadButton::South,        PadButton::West,
    PadAxis::LeftX,       PadAxis::LeftY,        PadButton::LeftShoulder, PadButton::RightShoulder,
    PadButton::Back,      PadButton::Start,      PadAxis::RightX,         PadAxis::RightY,
    PadButton::LeftStick, PadButton::RightStick, PadButton::DpadUp,       PadButton::DpadDown,
    PadButton::DpadRight, PadButton::DpadLeft,   PadButton::LeftTrigger,  PadButton::RightTrigger};

bool isReady = true;

// Null both for a number out of range and for a control of the other kind: action 4, Horizontal,
// holds LeftX, so asking for a PadButton there gives null. The range check has to come before the
// table is indexed.
template <class Kind>
const Kind* ControlOf(int action) {
    return action >= 0 && action < ActionCount ? std::get_if<Kind>(&Controls[action]) : nullptr;
}

}  // namespace

bool IsReady() { return isReady; }
void SetReady(bool ready) { isReady = ready; }

// A number that names no action reads as 0.
float Player::GetAxis(int action) const {
    if (const auto* button = ControlOf<PadButton>(action)) return Devices::Step().Pad(slot, *button) ? 1.0f : 0.0f;
    if (const auto* axis = ControlOf<PadAxis>(action)) return ApplyDeadZone(Devices::ReadPadAxis(slot, *axis));
    return 0;
}

bool Player::GetButtonDown(int action) const {
    const auto* button = ControlOf<PadButton>(action);
    return button && Devices::Step().PadDown(slot, *button);
}

int Player::JoystickCount() const { return Devices::ConnectedPad(slot) ? 1 : 0; }

std::string Player::JoystickName() const {
    const PadInfo* pad = Devices::ConnectedPad(slot);
    if (!pad) return {};
    return pad->family == PadFamily::XInput ? "XInput " + pad->name : pad->name;
}

// Checks only the index; the player exists whether or not a pad is connected in that slot.
std::optional<Player> GetPlayer(int index) {
    if (index < 0 || index >= PlayerCount) return std::nullopt;
    return Player(index);
}

float ApplyDeadZone(float value) { return std::abs(value) < DeadZone ? 0.0f : value; }

}  // namespace ControllerPackage
