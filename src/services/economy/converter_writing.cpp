/*
 * Turns the economy's records into the backend's items, instances and title data, under the same
 * keys and in the same shapes that the reading side expects. Custom data is put together as JSON
 * and then stored as text inside the item. A null record gives no item, or JSON null for a rarity.
 * A missing reference does not stop the export: it is logged and written as an empty key, while
 * null entries in lists are left out.
 */
#include <nlohmann/json.hpp>

#include "moves/move_info.h"
#include "platform/base/log.h"
#include "services/economy/play_fab_converter.h"

namespace PlayFabIntegration::API::PlayFabConverter {
namespace {

// Writes compact text and leaves non-ASCII characters as UTF-8. The replace handler matters: by
// default the library throws on invalid UTF-8, whereas here the bad bytes become replacement
// characters.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Takes the base type so that one function serves references to every kind of record. The owner is
// passed only to be named in the warning, as a null reference has no key to show.
std::string KeyOf(const Ref<const DBO>& reference, const DBO& owner) {
    if (!reference) Log::Warning("The record \"{}\" lacks one that it should refer to.", owner.Key);
    return reference ? reference->Key : std::string();
}

CatalogItem WriteTemplate(const CatalogItemDBO& record, const char* itemClass, const Json& customData) {
    // These values come from the record and not from its kind, so an item is accepted on reading
    // only if they still match the defaults of its type.
    const ConsumableInformation& consumable = record.ConsumableInformation;
    return {.itemId = record.Key,
            .itemClass = itemClass,
            .displayName = record.Name,
            .customData = Dump(customData),
            .description = record.Description,
            .canBecomeCharacter = record.TokenForCharacterCreation,
            .isStackable = record.Stackable,
            .isTradable = record.Tradable,
            .consumable = {consumable.MaxUses, consumable.MaxDuration, consumable.CombinedDurationGroup}};
}

template <class T>
std::optional<ItemInstance> WriteInstance(const Ref<T>& record, const char* itemClass) {
    if (!record) return std::nullopt;
    // The template's key becomes the item id and the record's own key the instance id, the reverse
    // of ReadInstance. Custom data stays empty here; characters add theirs afterwards.
    return ItemInstance{.itemId = KeyOf(record->Template, *record),
                        .itemInstanceId = record->Key,
                        .itemClass = itemClass,
                        .displayName = record->Name,
                        .purchaseDate = record->PurchaseDate,
                        .remainingUses = record->RemainingUses};
}

template <class T>
Json WriteSlots(const std::vector<Ref<T>>& slots) {
    // Starts as an array so that an empty set is written as [] and not as null.
    Json keys = Json::array();
    for (const Ref<T>& slot : slots) {
        // Null slots and empty keys leave no gap: a, null, b is written as two keys.
        if (slot && !slot->Key.empty()) keys.push_back(slot->Key);
    }
    return keys;
}

// Each set becomes one inner list, so two sets may give [["a"],["b","c"]]. The whole is dumped to
// a single text because instance custom data holds only texts; no sets give "[]", which ReadSets
// accepts.
template <class Set>
std::string WriteSets(const std::vector<Set>& sets) {
    Json lists = Json::array();
    for (const Set& set : sets) lists.push_back(ToJson(set));
    return Dump(lists);
}

Json WriteMoves(const MoveCardTemplateDBO& card) {
    Json stances = Json::array();
    // The map is sorted, so stances come out in the order of their enumerators, whatever order
    // they were read in.
    for (const auto& [stance, moves] : card.Moves) {
        Json names = Json::array();
        for (const Ref<MoveInfo>& move : moves) {
            // Moves are referred to by name, and that name is the key the reader looks up among
            // the move definitions.
            if (move) names.push_back(move->moveName);
            if (!move) Log::Warning("The move card \"{}\" has an empty entry.", card.Key);
        }
        // A stance without moves is still written, with an empty list, so it survives being read
        // back. The braces hold pairs that start with a string, which the JSON library turns into
        // an object.
        stances.push_back({{CustomData_CombatStance, static_cast<int>(stance)}, {CustomData_Moves, names}});
    }
    return stances;
}

// Channels keep their own number type, which suits the two readers: ToColor accepts any number,
// ToColor32 only whole ones.
template <class AnyColor>
Json WriteColor(const AnyColor& color) {
    return {{CustomData_Color_Red, color.r},
            {CustomData_Color_Green, color.g},
            {CustomData_Color_Blue, color.b},
            {CustomData_Color_Alpha, color.a}};
}

}  // namespace

std::optional<CatalogItem> ToPlayFab(const Ref<CharacterInformationTemplateDBO>& record) {
    if (!record) return std::nullopt;
    return WriteTemplate(*record, ItemClass_CharacterInformationTemplateDBO,
                         {{CustomData_DefaultCostume, ToJson(record->DefaultCostume)},
                          {CustomData_DefaultMoveSet, ToJson(record->DefaultMoveSet)},
                          {CustomData_IconPath, record->IconPath},
                          {CustomData_PrefabPath, record->PrefabPath}});
}

std::optional<CatalogItem> ToPlayFab(const Ref<CharacterUnlockTemplateDBO>& record) {
    if (!record) return std::nullopt;
    // The object is asked for by name because double braces around a single pair can be taken for
    // a two-element array instead.
    return WriteTemplate(*record, ItemClass_CharacterUnlockTemplateDBO,
                         Json::object({{CustomData_CharacterTemplateId, KeyOf(record->Character, *record)}}));
}

std::optional<CatalogItem> ToPlayFab(const Ref<ChestTemplateDBO>& record) {
    if (!record) return std::nullopt;
    return WriteTemplate(*record, ItemClass_ChestTemplateDBO,
                         {{CustomData_IconPath, record->IconPath},
                          {CustomData_PrefabPath, record->PrefabPath},
                          {CustomData_UnlockTime, record->UnlockTime}});
}

std::optional<CatalogItem> ToPlayFab(const Ref<CostumeItemTemplateDBO>& record) {
    if (!record) return std::nullopt;
    Json materials = Json::array();
    // Entries follow the order of the material keys, with a null material first; that one is
    // logged and written with an empty id.
    for (const auto& [material, amount] : record->RequiredMaterials) {
        materials.push_back({{CustomData_MaterialId, KeyOf(material, *record)}, {CustomData_Amount, amount}});
    }
    return WriteTemplate(*record, ItemClass_CostumeItemTemplateDBO,
                         {{CustomData_IconPath, record->IconPath},
                          {CustomData_PrefabPath, record->PrefabPath},
                          {CustomData_CostumeSlot, static_cast<int>(record->CostumeSlot)},
                          {CustomData_RarityId, KeyOf(record->Rarity, *record)},
                          {CustomData_Crafting_RequiredMaterials, materials}});
}

std::optional<CatalogItem> ToPlayFab(const Ref<MaterialTemplateDBO>& record) {
    if (!record) return std::nullopt;
    return WriteTemplate(
        *record, ItemClass_MaterialTemplateDBO,
        {{CustomData_IconPath, record->IconPath}, {CustomData_RarityId, KeyOf(record->Rarity, *record)}});
}

std::optional<CatalogItem> ToPlayFab(const Ref<MoveCardTemplateDBO>& record) {
    if (!record) return std::nullopt;
    return WriteTemplate(*record, ItemClass_MoveCardTemplateDBO,
                         {{CustomData_IconPath, record->IconPath},
                          {CustomData_MoveType, static_cast<int>(record->MoveType)},
                          {CustomData_PrefabPath, record->PrefabPath},
                          {CustomData_RarityId, KeyOf(record->Rarity, *record)},
                          {CustomData_RequiredLevel, record->RequiredLevel},
                          {CustomData_ValidationInputCode, record->ValidationInputCode},
                          {CustomData_Moves, WriteMoves(*record)}});
}

std::optional<ItemInstance> ToPlayFab(const Ref<CharacterInformationDBO>& record) {
    std::optional<ItemInstance> instance = WriteInstance(record, ItemClass_CharacterInformationDBO);
    // WriteInstance has already dealt with a null record, so this test must stay ahead of the uses
    // of record below.
    if (!instance) return std::nullopt;
    // The rating is written as plain digits, to be read back with ParseInt and not as JSON.
    instance->customData = {{CustomData_Elo, std::to_string(record->Elo)},
                            {CustomData_CustomCostumes, WriteSets(record->CustomCostumes)},
                            {CustomData_CustomMoveSets, WriteSets(record->CustomMoveSets)}};
    return instance;
}

std::optional<ItemInstance> ToPlayFab(const Ref<CharacterUnlockDBO>& record) {
    return WriteInstance(record, ItemClass_CharacterUnlockDBO);
}

std::optional<ItemInstance> ToPlayFab(const Ref<ChestDBO>& record) { return WriteInstance(record, ItemClass_ChestDBO); }

std::optional<ItemInstance> ToPlayFab(const Ref<MaterialDBO>& record) {
    return WriteInstance(record, ItemClass_MaterialDBO);
}

std::optional<ItemInstance> ToPlayFab(const Ref<MoveCardDBO>& record) {
    return WriteInstance(record, ItemClass_MoveCardDBO);
}

Json ToPlayFab(const Ref<ItemRarityDBO>& rarity) {
    // Becomes JSON null, which ToItemRarity turns back into a null record.
    if (!rarity) return nullptr;
    return {{CustomData_ItemClass, ItemClass_ItemRarityDBO},
            {CustomData_ItemId, rarity->Key},
            {CustomData_Name, rarity->Name},
            {CustomData_Description, rarity->Description},
            {CustomData_FontColor, ToJson(rarity->FontColor)}};
}

// Null becomes empty text and not "null"; the text overload of ToItemRarity reads either one as no
// rarity.
std::string ToPlayFabTitleData(const Ref<ItemRarityDBO>& rarity) { return rarity ? Dump(ToPlayFab(rarity)) : ""; }

Json ToJson(const CostumeSet& set) { return WriteSlots(set.Slots); }
Json ToJson(const MoveSet& set) { return WriteSlots(set.Slots); }
Json ToJson(const Color& color) { return WriteColor(color); }
Json ToJson(const Color32& color) { return WriteColor(color); }

}  // namespace PlayFabIntegration::API::PlayFabConverter
