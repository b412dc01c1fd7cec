/// A device table's assignment of numbers to slots for both players, and its records in the settings store.
#pragma once

#include <array>
#include <string>
#include <vector>

class SlotNumbers {
public:
    static constexpr int PlayerCount = 2;

    /// Each number lies below `numberLimit` and is in one slot only. The first `fixedSlots` keep their defaults.
    SlotNumbers(std::string keyPrefix, std::vector<int> defaults, int numberLimit, int fixedSlots);

    /// -1 for a player or slot that there is not.
    int NumberOf(int playerIndex, int slot) const;
    /// -1 when no slot has the number.
    int SlotOf(int playerIndex, int number) const;
    /// The slot that had the number gets this one's in exchange.
    void Assign(int playerIndex, int slot, int number);

    /// A player whose records are incomplete or break the rules above gets the defaults.
    void Load();
    void Load(int playerIndex);
    void Save(int playerIndex) const;
    void SaveAll() const;
    void SetDefault(int playerIndex);

private:
    std::string Key(int playerIndex, int slot) const;
    bool TryLoad(int playerIndex);

    std::string keyPrefix;
    std::vector<int> defaults;
    int numberLimit;
    int fixedSlots;
    std::array<std::vector<int>, PlayerCount> numbers;
};
