/// The item economy's catalog: the templates that a player's items are instances of.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/fight/fighter_states.h"
#include "platform/content/asset.h"
#include "platform/math/color.h"

class MoveInfo;

namespace PlayFabIntegration::DataModel {

// The converters exchange costume slots and move types as integers, so renumbering an enumerator
// changes what stored data means.
KORDO_ENUM(CostumeSlot, BaseModel, HairStyle, Attachment);
KORDO_ENUM(MoveType, CMove, SMove);
KORDO_ENUM(ItemRarity, Common, Uncommon, Rare);

struct DBO {
    std::string Key;
};

/// Records by their keys.
template <class T>
using Table = std::map<std::string, Ref<T>>;

// A null reference sorts before all others and is equivalent to another null; the rest go by key
// alone. Two separate records with the same key therefore share one entry, and a key must not
// change while its record is in such a map.
struct KeyOrder {
    bool operator()(const Ref<const DBO>& a, const Ref<const DBO>& b) const { return b && (!a || a->Key < b->Key); }
};
/// How many there are of each record.
template <class T>
using Amounts = std::map<Ref<T>, int, KeyOrder>;

struct ConsumableInformation {
    std::optional<unsigned> MaxUses;
    std::optional<unsigned> MaxDuration;
    std::string CombinedDurationGroup;

    // An unset optional compares below any number, so a missing limit and a limit of 0 both count
    // as no limit.
    bool IsConsumable() const { return MaxUses > 0u || MaxDuration > 0u; }
    // Unlike in the check above, an unset limit differs from 0 here, which matters when the reader
    // compares an item with its template kind.
    bool operator==(const ConsumableInformation&) const = default;
};

/// Each kind of template fixes the properties from `ConsumableInformation` on.
struct CatalogItemDBO : DBO {
    std::string Name;
    std::string Description;
    DataModel::ConsumableInformation ConsumableInformation;
    bool Stackable = false;
    bool Tradable = false;
    bool TokenForCharacterCreation = false;
};

struct ItemRarityDBO : DBO {
    std::string Name;
    std::string Description;
    Color FontColor = Color::White();
};

struct ChestTemplateDBO : CatalogItemDBO {
    // The reader compares each catalog item with a freshly built record, so this value is also
    // what a chest item must carry to be accepted.
    ChestTemplateDBO() { ConsumableInformation.MaxUses = 1; }

    std::string IconPath;
    std::string PrefabPath;
    std::int64_t UnlockTime = 0;
};

struct MaterialTemplateDBO : CatalogItemDBO {
    MaterialTemplateDBO() {
        ConsumableInformation.MaxUses = 1;
        Tradable = true;
    }

    std::string IconPath;
    Ref<ItemRarityDBO> Rarity;
};

struct CostumeItemTemplateDBO : CatalogItemDBO {
    std::string IconPath;
    std::string PrefabPath;
    DataModel::CostumeSlot CostumeSlot = DataModel::CostumeSlot::BaseModel;
    Ref<ItemRarityDBO> Rarity;
    // Holds one amount for each material key.
    Amounts<MaterialTemplateDBO> RequiredMaterials;
};

struct MoveCardTemplateDBO : CatalogItemDBO {
    MoveCardTemplateDBO() { Tradable = true; }

    std::string IconPath;
    std::string PrefabPath;
    Ref<ItemRarityDBO> Rarity;
    DataModel::MoveType MoveType = DataModel::MoveType::CMove;
    int RequiredLevel = 0;
    std::string ValidationInputCode;
    // Within a stance the moves keep the order in which they were listed.
    std::map<CombatStances, std::vector<Ref<MoveInfo>>> Moves;
};

struct CostumeSet {
    static constexpr int MaxBaseModels = 1;
    static constexpr int MaxHairStyles = 1;
    static constexpr int MaxAttachments = 2;

    // Positions carry no meaning: the kind of a slot comes from the item in it, and null entries
    // are tolerated.
    std::vector<Ref<CostumeItemTemplateDBO>> Slots;

    bool IsValid(int maxBaseModels = MaxBaseModels, int maxHairStyles = MaxHairStyles,
                 int maxAttachments = MaxAttachments) const;
};

struct MoveSet {
    static constexpr int MaxSlots = 6;

    // Null entries are allowed but take up room under the limit.
    std::vector<Ref<MoveCardTemplateDBO>> Slots;

    /// Every card needs an input code of its own.
    bool IsValid(int maxSlots = MaxSlots) const;
};

struct CharacterInformationTemplateDBO : CatalogItemDBO {
    std::string IconPath;
    std::string PrefabPath;
    CostumeSet DefaultCostume;
    MoveSet DefaultMoveSet;
};

struct CharacterUnlockTemplateDBO : CatalogItemDBO {
    Ref<CharacterInformationTemplateDBO> Character;
};

struct CurrencyDBO : DBO {
    std::string Name;
    int InitialAmount = 0;
    int MaxAmount = 0;
    int RechargeRate = 0;
    int RechargeMaximum = 0;
};

struct MissionDBO : DBO {
    std::string Name;
    std::string Description;
    std::string IconPath;
    std::vector<Ref<MissionDBO>> RequiredMissions;
};

}  // namespace PlayFabIntegration::DataModel
