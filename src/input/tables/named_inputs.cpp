/*
 * Collects one step's held buttons and axes as plain strings and answers queries by exact name.
 * Writers and readers meet only through the spelling, such as P1Button2 or
 * P2JoyStickCrossHorizontal, so a change to a format here must be matched wherever those names are
 * asked for.
 */
#include "input/tables/named_inputs.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/lists.h"

std::string NamedInputs::ButtonName(int slot, int number) {
    return slot == 0 ? "Start" : fmt::format("Button{}", number);
}

// Only the last character counts: Button2 gives 2, but Button10 would give 0.
int NamedInputs::SlotOf(std::string_view buttonName) {
    const bool endsInDigit = !buttonName.empty() && buttonName.back() >= '0' && buttonName.back() <= '9';
    return endsInDigit ? buttonName.back() - '0' : -1;
}

void NamedInputs::Clear() {
    held.clear();
    axes.clear();
}

void NamedInputs::AddButton(int player, std::string_view buttonName) {
    if (!buttonName.empty()) held.push_back(fmt::format("P{}{}", std::max(player, 1), buttonName));
}

void NamedInputs::AddAxis(int player, int kind, int direction, float value) {
    axes.emplace_back(fmt::format("P{}{}{}", std::max(player, 1), kind == KeyboardKind ? "Keyboard" : "JoyStickCross",
                                  direction == Horizontal ? "Horizontal" : "Vertical"),
                      value);
}

bool NamedInputs::IsHeld(std::string_view name) const { return HasItem(held, name); }

std::optional<float> NamedInputs::Axis(std::string_view name) const {
    // AddAxis does not look for duplicates; searching from the front is what lets the first value
    // win.
    for (const auto& [axisName, value] : axes) {
        if (axisName == name) return value;
    }
    return std::nullopt;
}
