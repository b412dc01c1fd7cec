/// What the touch and console tables share: slot 0 is Start, and every other slot produces a button number that a
/// player changes by choosing the number and then pressing the button.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "input/tables/named_inputs.h"
#include "input/tables/slot_numbers.h"

/// Players count from 1, and 0 stands for 1.
class NumberedButtons {
public:
    NumberedButtons(std::string keyPrefix, int slotCount);

    NamedInputs inputs;
    SlotNumbers numbers;
    /// The slots that the player being read holds.
    std::vector<bool> held;

    /// Empty for a slot that there is not.
    std::string ButtonName(int player, int slot) const;
    void AddButton(int player, int slot, bool isHeld);
    /// Leaves out an axis that is pushed less than half way.
    void AddAxis(int player, int kind, int direction, float value);

    /// A number that no slot can have is ignored.
    void RequestChange(int player, int number);
    void CancelChange() { change.reset(); }
    bool IsChangePending() const { return change.has_value(); }
    /// Reports the held slots, and gives a requested number to the lowest of them.
    void Publish(int player);

private:
    struct Change {
        int playerIndex, number;
    };
    std::optional<Change> change;
};
