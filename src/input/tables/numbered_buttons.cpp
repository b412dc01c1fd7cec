/*
 * Turns held slots into numbered button names and lets a player move a number to another slot. A
 * table fills held for one player and calls Publish before it reads the next, since held is
 * shared. RequestChange leaves a change that waits for a Publish of the same player.
 */
#include "input/tables/numbered_buttons.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/base/lists.h"

namespace {

constexpr float MinAxis = 0.5f;
constexpr int FirstButtonSlot = 1;

int IndexOfPlayer(int player) { return std::max(player, 1) - 1; }

std::vector<int> Identity(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

}  // namespace

// The limit equals the slot count, so the numbers are a permutation of the slots, and the one
// fixed slot keeps Start at 0.
NumberedButtons::NumberedButtons(std::string keyPrefix, int slotCount)
    : numbers(std::move(keyPrefix), Identity(slotCount), slotCount, FirstButtonSlot), held(slotCount) {}

std::string NumberedButtons::ButtonName(int player, int slot) const {
    const int number = numbers.NumberOf(IndexOfPlayer(player), slot);
    return number < 0 ? "" : NamedInputs::ButtonName(slot, number);
}

void NumberedButtons::AddButton(int player, int slot, bool isHeld) {
    if (isHeld) inputs.AddButton(player, ButtonName(player, slot));
}

void NumberedButtons::AddAxis(int player, int kind, int direction, float value) {
    if (std::abs(value) >= MinAxis) inputs.AddAxis(player, kind, direction, value);
}

void NumberedButtons::RequestChange(int player, int number) {
    if (number >= FirstButtonSlot && number < Count(held)) change = Change{IndexOfPlayer(player), number};
}

void NumberedButtons::Publish(int player) {
    // Reported before the change, so the press that settles it still counts under its old number
    // in this step.
    for (int slot = 0; slot < Count(held); ++slot) AddButton(player, slot, held[slot]);
    if (!change || change->playerIndex != IndexOfPlayer(player)) return;
    // Begins past Start, which keeps its number. With 4 requested and slot 2 held, slot 2 gets 4
    // and the slot that had 4 gets slot 2's old number.
    const auto pressed = std::find(held.begin() + FirstButtonSlot, held.end(), true);
    if (pressed == held.end()) return;
    numbers.Assign(change->playerIndex, static_cast<int>(pressed - held.begin()), change->number);
    change.reset();
}
