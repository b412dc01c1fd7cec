/*
 * Keeps one row of numbers for each player and mirrors it in the settings store, one key for each
 * slot. Every row is as long as defaults, which is why NumberOf can check a slot against defaults
 * alone. Assign and SetDefault change a row only in memory; Save has to be called to keep the
 * change.
 */
#include "input/tables/slot_numbers.h"

#include <fmt/core.h>

#include "foundation/player_prefs_mgr.h"
#include "platform/base/lists.h"

SlotNumbers::SlotNumbers(std::string keyPrefix, std::vector<int> defaults, int numberLimit, int fixedSlots)
    : keyPrefix(std::move(keyPrefix)), defaults(std::move(defaults)), numberLimit(numberLimit), fixedSlots(fixedSlots) {
    // The parameter of the same name has been moved from, so the member must be named explicitly.
    numbers.fill(this->defaults);
}

int SlotNumbers::NumberOf(int playerIndex, int slot) const {
    return HasIndex(numbers, playerIndex) && HasIndex(defaults, slot) ? numbers[playerIndex][slot] : -1;
}

int SlotNumbers::SlotOf(int playerIndex, int number) const {
    return HasIndex(numbers, playerIndex) ? IndexOf(numbers[playerIndex], number) : -1;
}

// Neither numberLimit nor fixedSlots is checked here, so the caller has to keep within them; once
// saved, a row that breaks them is refused by the next Load.
void SlotNumbers::Assign(int playerIndex, int slot, int number) {
    if (NumberOf(playerIndex, slot) < 0) return;
    std::vector<int>& own = numbers[playerIndex];
    // Runs before the slot is overwritten, as it needs the old number: giving 3 to slot 1 of {0,
    // 1, 2, 3} makes {0, 3, 2, 1}.
    if (const int holder = IndexOf(own, number); holder >= 0) own[holder] = own[slot];
    own[slot] = number;
}

void SlotNumbers::Load() {
    for (int playerIndex = 0; playerIndex < PlayerCount; ++playerIndex) Load(playerIndex);
}

void SlotNumbers::Load(int playerIndex) {
    if (HasIndex(numbers, playerIndex) && !TryLoad(playerIndex)) SetDefault(playerIndex);
}

bool SlotNumbers::TryLoad(int playerIndex) {
    std::vector<int> stored;
    for (int slot = 0; slot < Count(defaults); ++slot) {
        // A missing key reads as -1 and fails the range check, so one absent slot refuses the
        // whole row.
        const int number = PlayerPrefsMgr::GetInt(Key(playerIndex, slot), -1);
        if (number < 0 || number >= numberLimit || HasItem(stored, number)) return false;
        if (slot < fixedSlots && number != defaults[slot]) return false;
        stored.push_back(number);
    }
    numbers[playerIndex] = std::move(stored);
    return true;
}

void SlotNumbers::Save(int playerIndex) const {
    if (!HasIndex(numbers, playerIndex)) return;
    for (int slot = 0; slot < Count(defaults); ++slot) {
        PlayerPrefsMgr::SetInt(Key(playerIndex, slot), numbers[playerIndex][slot]);
    }
    PlayerPrefsMgr::Save();
}

void SlotNumbers::SaveAll() const {
    for (int playerIndex = 0; playerIndex < PlayerCount; ++playerIndex) Save(playerIndex);
}

void SlotNumbers::SetDefault(int playerIndex) {
    if (HasIndex(numbers, playerIndex)) numbers[playerIndex] = defaults;
}

std::string SlotNumbers::Key(int playerIndex, int slot) const {
    // Player index 1 and slot 3 under the prefix switch_button_no give switch_button_no1m3;
    // another shape would no longer find existing records.
    return fmt::format("{}{}m{}", keyPrefix, playerIndex, slot);
}
