/// One player's input of one simulated frame, in the form that is buffered, recorded and sent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/fight/button_press.h"

/// A set of buttons. Bit n is the ButtonPress of value n; diagonals have no bit.
enum class NetworkButtonPress : std::uint32_t {
    None = 0,
    Forward = 1 << 0,
    Back = 1 << 1,
    Up = 1 << 2,
    Down = 1 << 3,
    Button1 = 1 << 4,
    Button2 = 1 << 5,
    Button3 = 1 << 6,
    Button4 = 1 << 7,
    Button5 = 1 << 8,
    Button6 = 1 << 9,
    Button7 = 1 << 10,
    Button8 = 1 << 11,
    Button9 = 1 << 12,
    Button10 = 1 << 13,
    Button11 = 1 << 14,
    Button12 = 1 << 15,
    Start = 1 << 16,
};

constexpr std::uint32_t Bits(NetworkButtonPress buttons) { return static_cast<std::uint32_t>(buttons); }
constexpr NetworkButtonPress operator|(NetworkButtonPress a, NetworkButtonPress b) {
    return static_cast<NetworkButtonPress>(Bits(a) | Bits(b));
}
constexpr NetworkButtonPress& operator|=(NetworkButtonPress& a, NetworkButtonPress b) { return a = a | b; }
constexpr NetworkButtonPress Without(NetworkButtonPress buttons, NetworkButtonPress removed) {
    return static_cast<NetworkButtonPress>(Bits(buttons) & ~Bits(removed));
}
constexpr bool HasAny(NetworkButtonPress buttons, NetworkButtonPress wanted) {
    return (Bits(buttons) & Bits(wanted)) != 0;
}

namespace NetworkButtonPressExtensions {

NetworkButtonPress ToNetworkButtonPress(ButtonPress button);
NetworkButtonPress ToNetworkButtonPress(std::span<const ButtonPress> buttons);
/// In the order up, down, back, forward, the numbered buttons, start.
std::vector<ButtonPress> ToButtonPresses(NetworkButtonPress buttons);

}  // namespace NetworkButtonPressExtensions

struct FrameInput {
    static constexpr std::int8_t NullSelectedOption = -128;
    /// The axis magnitude from which a direction counts as pressed.
    static constexpr float AsixRange = 0.5f;

    /// The null input: nothing pressed, nothing selected.
    FrameInput() = default;
    explicit FrameInput(std::int8_t selectedOption) : selectedOption(selectedOption) {}
    FrameInput(NetworkButtonPress buttons, std::int8_t selectedOption);
    /// Makes the axes digital and equal to the direction bits. A frame that selects an option carries no buttons.
    FrameInput(float horizontalAxisRaw, float verticalAxisRaw, NetworkButtonPress buttons, std::int8_t selectedOption,
               float time);

    /// Always -1, 0 or 1.
    float horizontalAxisRaw = 0;
    float verticalAxisRaw = 0;
    NetworkButtonPress buttons = NetworkButtonPress::None;
    std::int8_t selectedOption = NullSelectedOption;
    /// Seconds of fight time at this frame.
    float time = 0;

    /// The time is not compared.
    bool operator==(const FrameInput& other) const;
    bool IsNoPress() const { return *this == FrameInput(); }
    std::string ToString() const;
};

/// Equal inputs have equal hashes: the axes follow from the bits, and the time is not compared.
template <>
struct std::hash<FrameInput> {
    std::size_t operator()(const FrameInput& input) const noexcept {
        constexpr int OptionFactor = 1553;
        const int hash = static_cast<int>(Bits(input.buttons)) + input.selectedOption * OptionFactor;
        return static_cast<std::size_t>(hash);
    }
};
