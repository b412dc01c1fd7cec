/// What a device table reports in one step, under the key-mapping layer's names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class NamedInputs {
public:
    static constexpr int KeyboardKind = 1, CrossKind = 2;
    static constexpr int Horizontal = 1, Vertical = 2;

    /// "Start" for slot 0, else "Button" and the number.
    static std::string ButtonName(int slot, int number);
    /// The slot that a name such as "Button2" ends in; -1 without a digit there.
    static int SlotOf(std::string_view buttonName);

    void Clear();
    /// Player 0 counts as player 1. An empty name is ignored.
    void AddButton(int player, std::string_view buttonName);
    /// The first value of an axis in a step stands.
    void AddAxis(int player, int kind, int direction, float value);

    bool IsHeld(std::string_view name) const;
    std::optional<float> Axis(std::string_view name) const;

private:
    std::vector<std::string> held;
    std::vector<std::pair<std::string, float>> axes;
};
