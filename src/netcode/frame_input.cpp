/*
 * Keeps the direction bits and the axes of a frame in agreement, and converts between button
 * values and bits. Both constructors here end in the one with five arguments, which first settles
 * the bits from the axes and then derives the axes from the bits. Comparison can therefore be
 * exact, and the hash can leave the axes out.
 */
#include "netcode/frame_input.h"

#include <fmt/core.h>

namespace {

using Button = NetworkButtonPress;

// Opposite bits cancel out: both set gives 1 - 1 = 0.
float Axis(Button buttons, Button positive, Button negative) {
    return static_cast<float>(HasAny(buttons, positive)) - static_cast<float>(HasAny(buttons, negative));
}

/// Below the threshold the axis only rules out the opposite direction.
Button WithAxis(Button buttons, float axis, Button positive, Button negative) {
    // An axis of 0.3 removes the negative bit but keeps a positive one that was already set. An
    // axis of 0 removes both, and -0.5 removes the positive bit and sets the negative one, since
    // the threshold itself counts as pressed.
    if (axis <= 0) buttons = Without(buttons, positive);
    if (axis >= 0) buttons = Without(buttons, negative);
    if (axis >= FrameInput::AsixRange) buttons |= positive;
    if (axis <= -FrameInput::AsixRange) buttons |= negative;
    return buttons;
}

}  // namespace

namespace NetworkButtonPressExtensions {

NetworkButtonPress ToNetworkButtonPress(ButtonPress button) {
    // The range check keeps the shift within the 32 bits. A value of 4 gives 1 << 4, which is
    // Button1, and values outside the range, such as diagonals, give no bit.
    const bool hasBit = button >= ButtonPress::Foward && button <= ButtonPress::Start;
    return hasBit ? static_cast<Button>(1u << static_cast<int>(button)) : Button::None;
}

NetworkButtonPress ToNetworkButtonPress(std::span<const ButtonPress> buttons) {
    Button all = Button::None;
    for (const ButtonPress button : buttons) all |= ToNetworkButtonPress(button);
    return all;
}

std::vector<ButtonPress> ToButtonPresses(NetworkButtonPress buttons) {
    std::vector<ButtonPress> presses;
    const auto addIfPressed = [&](ButtonPress button) {
        if (HasAny(buttons, ToNetworkButtonPress(button))) presses.push_back(button);
    };
    for (const ButtonPress direction : {ButtonPress::Up, ButtonPress::Down, ButtonPress::Back, ButtonPress::Foward}) {
        addIfPressed(direction);
    }
    // Relies on the values from Button1 to Start being contiguous; Start is included.
    for (int button = static_cast<int>(ButtonPress::Button1); button <= static_cast<int>(ButtonPress::Start);
         ++button) {
        addIfPressed(static_cast<ButtonPress>(button));
    }
    return presses;
}

}  // namespace NetworkButtonPressExtensions

// Forward alone gives an axis of 1 and keeps its bit. Forward with Back gives an axis of 0, which
// makes WithAxis drop both.
FrameInput::FrameInput(NetworkButtonPress buttons, std::int8_t selectedOption)
    : FrameInput(Axis(buttons, Button::Forward, Button::Back), Axis(buttons, Button::Up, Button::Down), buttons,
                 selectedOption, 0) {}

FrameInput::FrameInput(float horizontal, float vertical, NetworkButtonPress pressed, std::int8_t selectedOption,
                       float time)
    : selectedOption(selectedOption), time(time) {
    // Leaves the axes at 0 and the buttons at None, whatever was passed in; only the option and
    // the time are kept.
    if (selectedOption != NullSelectedOption) return;
    buttons =
        WithAxis(WithAxis(pressed, horizontal, Button::Forward, Button::Back), vertical, Button::Up, Button::Down);
    // Taken from the settled bits, not from the argument: 0.3 with Forward held ends as 1, and 0.3
    // with nothing held as 0.
    horizontalAxisRaw = Axis(buttons, Button::Forward, Button::Back);
    verticalAxisRaw = Axis(buttons, Button::Up, Button::Down);
}

bool FrameInput::operator==(const FrameInput& other) const {
    return horizontalAxisRaw == other.horizontalAxisRaw && verticalAxisRaw == other.verticalAxisRaw &&
           buttons == other.buttons && selectedOption == other.selectedOption;
}

std::string FrameInput::ToString() const {
    return fmt::format(
        "[FrameInput | horizontalAxisRaw = {} | verticalAxisRaw = {} | buttons = {} | selected option = {}]",
        horizontalAxisRaw, verticalAxisRaw, Bits(buttons), static_cast<int>(selectedOption));
}
