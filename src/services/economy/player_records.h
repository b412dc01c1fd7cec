/// The item economy's player and what they own.
#pragma once

#include "services/economy/catalog_records.h"
#include "services/economy/economy_error.h"

namespace PlayFabIntegration::DataModel {

/// Dates are seconds since 1970, UTC.
template <class T>
struct InventoryItemDBO : DBO {
    std::string Name;
    // An empty value means that no date is known; 0 would be the start of 1970.
    std::optional<std::int64_t> PurchaseDate;
    Ref<T> Template;
    // Empty and 0 differ: empty means that no count is given, 0 that no use is left.
    std::optional<int> RemainingUses;

    /// No item expires so far, so this always throws.
    std::optional<std::int64_t> GetExpirationDate() const {
        throw EconomyError(EconomyError::Kind::NotImplemented, "GetExpirationDate");
    }
};

/// Has neither a purchase date nor remaining uses.
struct CharacterInformationDBO : InventoryItemDBO<CharacterInformationTemplateDBO> {
    int Elo = 0;
    std::vector<CostumeSet> CustomCostumes;
    std::vector<MoveSet> CustomMoveSets;
};

struct CharacterUnlockDBO : InventoryItemDBO<CharacterUnlockTemplateDBO> {};
struct ChestDBO : InventoryItemDBO<ChestTemplateDBO> {};
struct MaterialDBO : InventoryItemDBO<MaterialTemplateDBO> {};
struct MoveCardDBO : InventoryItemDBO<MoveCardTemplateDBO> {};

// Joins two owned items into one character. It is not a DBO itself.
struct CharacterDBO {
    Ref<CharacterInformationDBO> CharacterInformation;
    Ref<CharacterUnlockDBO> CharacterUnlock;

    bool IsUnlocked() const { return true; }
};

// The constructor drops null entries from the five lists, but the members are public, so code that
// fills or changes them later has to keep nulls out itself.
struct PlayerInventory {
    template <class T>
    using List = std::vector<Ref<T>>;

    PlayerInventory() = default;
    /// Null entries of the lists are left out.
    PlayerInventory(int maxChestSlots, List<ChestDBO> chests, List<MissionDBO> completedMissions,
                    List<MaterialDBO> materials, List<CharacterDBO> characters, List<MoveCardDBO> unlockedMoves,
                    Amounts<CurrencyDBO> currencies)
        : MaxChestSlots(maxChestSlots),
          Chests(Present(std::move(chests))),
          CompletedMissions(Present(std::move(completedMissions))),
          Materials(Present(std::move(materials))),
          Characters(Present(std::move(characters))),
          UnlockedMoves(Present(std::move(unlockedMoves))),
          Currencies(std::move(currencies)) {}

    // Not compared with the number of chests passed in.
    int MaxChestSlots = 0;
    List<ChestDBO> Chests;
    List<MissionDBO> CompletedMissions;
    List<MaterialDBO> Materials;
    List<CharacterDBO> Characters;
    List<MoveCardDBO> UnlockedMoves;
    Amounts<CurrencyDBO> Currencies;

private:
    template <class T>
    static List<T> Present(List<T> list) {
        // Keeps the order of the rest: {a, null, b} becomes {a, b}. Only the entries themselves
        // are tested, so a character whose CharacterInformation is null stays in the list.
        std::erase(list, nullptr);
        return list;
    }
};

struct PlayerDBO : DBO {
    std::string Username;
    std::string Email;
    std::string DisplayName;
    // Separate from the field of the same name in the inventory; setting one leaves the other
    // unchanged.
    int MaxChestSlots = 0;
    PlayerInventory Inventory;
};

}  // namespace PlayFabIntegration::DataModel
