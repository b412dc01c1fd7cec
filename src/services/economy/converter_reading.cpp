/*
 * Turns backend catalog items, inventory instances and title data into the economy's records.
 * Templates go through one shared reader that checks the class and fixed properties, then hands
 * the parsed custom data to a lambda for that kind; instances go through another that links them
 * to their template. References are resolved in tables the caller passes, so the records referred
 * to must have been read first. A null item gives a null record, while bad content throws an
 * EconomyError before any record is returned. Costume and move sets are more lenient and skip keys
 * they don't know.
 */
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "services/economy/play_fab_converter.h"

namespace PlayFabIntegration::API::PlayFabConverter {
namespace {

using Kind = EconomyError::Kind;

[[noreturn]] void FailOnValue(std::string_view name, std::string_view expected) {
    throw EconomyError(Kind::BadValue, fmt::format("\"{}\" is not {}", name, expected));
}

[[noreturn]] void FailOnKey(std::string_view key) {
    throw EconomyError(Kind::KeyNotFound, fmt::format("The key \"{}\" was not found", key));
}

[[noreturn]] void FailOnCast(std::string_view source, std::string_view itemClass, std::string_view itemId) {
    throw EconomyError(Kind::InvalidCast, fmt::format("{} -> {}DBO | ItemId = {}", source, itemClass, itemId));
}

// Returns a reference into the map, so it holds only as long as that entry does. A missing key
// throws instead of adding an entry.
template <class Map>
const typename Map::mapped_type& LookUp(const Map& map, const std::string& key) {
    const auto found = map.find(key);
    if (found == map.end()) FailOnKey(key);
    return found->second;
}

// With exceptions off, the parser marks bad text as discarded, and this turns it into a BadValue
// error that names the source. Empty text is not JSON either and fails the same way.
Json Parse(const std::string& text, std::string_view name) {
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) FailOnValue(name, "described in JSON");
    return json;
}

/// Null counts as empty.
std::string AsText(const Json& value, std::string_view name) {
    if (!value.is_string() && !value.is_null()) FailOnValue(name, "a text");
    return value.is_null() ? std::string() : value.get<std::string>();
}

// Null is not taken as an empty array here; a caller that allows it must test for it first, as
// ReadSlots does.
const Json& AsArray(const Json& value, std::string_view name) {
    if (!value.is_array()) FailOnValue(name, "an array");
    return value;
}

/// The members of a JSON object, each checked as it is read.
struct Members {
    // Only a reference, so the JSON value must outlive this view and its copies.
    const Json& object;

    const Json& At(const char* key) const {
        // The test must come first, because indexing a const JSON object with an absent key is
        // undefined. It is also false for anything but an object, so an array or a number ends in
        // KeyNotFound too.
        if (!object.contains(key)) FailOnKey(key);
        return object[key];
    }
    std::string Text(const char* key) const { return AsText(At(key), key); }
    const Json& Array(const char* key) const { return AsArray(At(key), key); }

    float Float(const char* key) const {
        // Whole numbers pass as well: 1 is read as 1.0f.
        if (!At(key).is_number()) FailOnValue(key, "a number");
        return At(key).get<float>();
    }
    template <class T>
    T Integer(const char* key) const {
        const Json& value = At(key);
        // The parser keeps non-negative whole numbers as unsigned and negative ones as signed, so
        // each is range-checked in its own type before it is narrowed. For an 8-bit target 255
        // fits, 256 fails in the first branch and -1 in the second; 1.0 is a floating value and
        // fails outright.
        const bool fits = value.is_number_unsigned()
                              ? std::in_range<T>(value.get<std::uint64_t>())
                              : value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>());
        if (!fits) FailOnValue(key, "a whole number in range");
        return value.get<T>();
    }
    template <class E>
    E Enum(const char* key) const {
        // Goes through int first, so a fraction or an oversized number fails in Integer, and only
        // a whole number without an enumerator fails below.
        const std::optional<E> value = EnumFromInt<E>(Integer<int>(key));
        if (!value) FailOnValue(key, "a known value");
        return *value;
    }
};

// Compares the item with a newly built record, whose constructor has set what its kind demands. A
// chest, for example, must have a usage count of 1; a count of 2 is refused.
bool HasFixedProperties(const CatalogItem& item, const CatalogItemDBO& kind) {
    const Backend::Consumable& given = item.consumable;
    return item.isTradable == kind.Tradable && item.isStackable == kind.Stackable &&
           item.canBecomeCharacter == kind.TokenForCharacterCreation &&
           ConsumableInformation{given.usageCount, given.usagePeriod, given.usagePeriodGroup} ==
               kind.ConsumableInformation;
}

/// Reads what all templates share, and leaves the custom data to `readOwn`.
template <class T, class ReadOwn>
Ref<T> ReadTemplate(const CatalogItem* item, const char* itemClass, ReadOwn readOwn) {
    if (!item) return nullptr;
    // Built before the check because its default values are what the item is compared with.
    auto record = std::make_shared<T>();
    if (item->itemClass != itemClass || !HasFixedProperties(*item, *record)) {
        FailOnCast("CatalogItem", itemClass, item->itemId);
    }
    record->Key = item->itemId;
    record->Name = item->displayName;
    record->Description = item->description;
    // Must stay alive while readOwn runs, since Members only refers to it. Custom data has to be
    // present even for simple kinds, as empty text does not parse.
    const Json customData = Parse(item->customData, item->itemId);
    readOwn(*record, Members{customData});
    return record;
}

// Two ids are involved: the instance id becomes the record's own key, while the item id finds the
// template. An instance whose template is not in the table throws KeyNotFound.
template <class T, class Templates>
Ref<T> ReadInstance(const ItemInstance* instance, const char* itemClass, const Templates& templates) {
    if (!instance) return nullptr;
    if (instance->itemClass != itemClass) FailOnCast("ItemInstance", itemClass, instance->itemId);
    auto record = std::make_shared<T>();
    record->Key = instance->itemInstanceId;
    record->Name = instance->displayName;
    record->Template = LookUp(templates, instance->itemId);
    record->PurchaseDate = instance->purchaseDate;
    record->RemainingUses = instance->remainingUses;
    return record;
}

// Null gives no slots, and empty or unknown keys are dropped without an error, so the result can
// be shorter than the list. With only "a" and "c" known, ["a", "b", "", "c"] gives two slots, c in
// second place. Repeated keys stay, and an entry that is neither text nor null throws.
template <class T>
std::vector<Ref<T>> ReadSlots(const Json& keys, const Table<T>& known) {
    std::vector<Ref<T>> slots;
    if (keys.is_null()) return slots;
    for (const Json& entry : AsArray(keys, "Slots")) {
        const std::string key = AsText(entry, "Slots");
        if (!key.empty() && known.contains(key)) slots.push_back(known.at(key));
    }
    return slots;
}

template <class Set, class T>
std::vector<Set> ReadSets(const Backend::Texts& customData, const char* key, const Table<T>& known) {
    // The backend stores the whole list of sets as one text, which has to be parsed before its
    // inner lists can be read.
    const Json lists = Parse(LookUp(customData, key), key);
    std::vector<Set> sets;
    // An inner list that comes out empty still adds a set, so the number and order of sets are
    // kept. The limits in IsValid are not applied here.
    for (const Json& keys : AsArray(lists, key)) sets.push_back({ReadSlots(keys, known)});
    return sets;
}

// Reports a null colour as ArgumentNull; without this test it would surface as a missing channel
// key. The result refers to the caller's value.
Members ChannelsOf(const Json& json) {
    if (json.is_null()) throw EconomyError(Kind::ArgumentNull, "json");
    return {json};
}

}  // namespace

Ref<CharacterInformationTemplateDBO> ToCharacterInformationTemplate(const CatalogItem* item,
                                                                    const Table<CostumeItemTemplateDBO>& costumeItems,
                                                                    const Table<MoveCardTemplateDBO>& moveCards) {
    const auto readOwn = [&](CharacterInformationTemplateDBO& record, Members data) {
        // Both set keys must be present, but their values may be null, which reads as an empty
        // set.
        record.DefaultCostume = ToCostumeSet(data.At(CustomData_DefaultCostume), costumeItems);
        record.DefaultMoveSet = ToMoveSet(data.At(CustomData_DefaultMoveSet), moveCards);
        record.IconPath = data.Text(CustomData_IconPath);
        record.PrefabPath = data.Text(CustomData_PrefabPath);
    };
    return ReadTemplate<CharacterInformationTemplateDBO>(item, ItemClass_CharacterInformationTemplateDBO, readOwn);
}

Ref<CharacterUnlockTemplateDBO> ToCharacterUnlockTemplate(
    const CatalogItem* item, const Table<CharacterInformationTemplateDBO>& characterTemplates) {
    const auto readOwn = [&](CharacterUnlockTemplateDBO& record, Members data) {
        // Unlike a key in a set, an unknown character is an error here.
        record.Character = LookUp(characterTemplates, data.Text(CustomData_CharacterTemplateId));
    };
    return ReadTemplate<CharacterUnlockTemplateDBO>(item, ItemClass_CharacterUnlockTemplateDBO, readOwn);
}

Ref<ChestTemplateDBO> ToChestTemplate(const CatalogItem* item) {
    const auto readOwn = [](ChestTemplateDBO& record, Members data) {
        record.IconPath = data.Text(CustomData_IconPath);
        record.PrefabPath = data.Text(CustomData_PrefabPath);
        record.UnlockTime = data.Integer<std::int64_t>(CustomData_UnlockTime);
    };
    return ReadTemplate<ChestTemplateDBO>(item, ItemClass_ChestTemplateDBO, readOwn);
}

Ref<CostumeItemTemplateDBO> ToCostumeItemTemplate(const CatalogItem* item, const Table<MaterialTemplateDBO>& materials,
                                                  const Table<ItemRarityDBO>& rarities) {
    const auto readOwn = [&](CostumeItemTemplateDBO& record, Members data) {
        record.IconPath = data.Text(CustomData_IconPath);
        record.PrefabPath = data.Text(CustomData_PrefabPath);
        record.CostumeSlot = data.Enum<CostumeSlot>(CustomData_CostumeSlot);
        record.Rarity = LookUp(rarities, data.Text(CustomData_RarityId));
        for (const Json& entry : data.Array(CustomData_Crafting_RequiredMaterials)) {
            const Members required{entry};
            // Assigns rather than adds: if a material is listed twice, with 2 and then 5, the
            // amount is 5.
            record.RequiredMaterials[LookUp(materials, required.Text(CustomData_MaterialId))] =
                required.Integer<int>(CustomData_Amount);
        }
    };
    return ReadTemplate<CostumeItemTemplateDBO>(item, ItemClass_CostumeItemTemplateDBO, readOwn);
}

Ref<MaterialTemplateDBO> ToMaterialTemplate(const CatalogItem* item, const Table<ItemRarityDBO>& rarities) {
    const auto readOwn = [&](MaterialTemplateDBO& record, Members data) {
        record.IconPath = data.Text(CustomData_IconPath);
        record.Rarity = LookUp(rarities, data.Text(CustomData_RarityId));
    };
    return ReadTemplate<MaterialTemplateDBO>(item, ItemClass_MaterialTemplateDBO, readOwn);
}

Ref<MoveCardTemplateDBO> ToMoveCardTemplate(const CatalogItem* item, const Table<ItemRarityDBO>& rarities,
                                            const Table<MoveInfo>& moveDefinitions) {
    const auto readOwn = [&](MoveCardTemplateDBO& record, Members data) {
        record.IconPath = data.Text(CustomData_IconPath);
        record.MoveType = data.Enum<MoveType>(CustomData_MoveType);
        record.PrefabPath = data.Text(CustomData_PrefabPath);
        record.Rarity = LookUp(rarities, data.Text(CustomData_RarityId));
        record.RequiredLevel = data.Integer<int>(CustomData_RequiredLevel);
        record.ValidationInputCode = data.Text(CustomData_ValidationInputCode);
        // The same key names the outer list of stances and, inside each entry, the list of moves
        // for that stance.
        for (const Json& entry : data.Array(CustomData_Moves)) {
            const Members stance{entry};
            // Creates the stance even if its list is empty, and a stance that occurs twice has its
            // moves appended to the same list.
            auto& moves = record.Moves[stance.Enum<CombatStances>(CustomData_CombatStance)];
            for (const Json& name : stance.Array(CustomData_Moves)) {
                moves.push_back(LookUp(moveDefinitions, AsText(name, CustomData_Moves)));
            }
        }
    };
    return ReadTemplate<MoveCardTemplateDBO>(item, ItemClass_MoveCardTemplateDBO, readOwn);
}

Ref<CharacterInformationDBO> ToCharacterInformation(const ItemInstance* instance,
                                                    const Table<CharacterInformationTemplateDBO>& characterTemplates,
                                                    const Table<CostumeItemTemplateDBO>& costumeItems,
                                                    const Table<MoveCardTemplateDBO>& moveCards) {
    // ReadInstance tests for null too, but the next line already reads through the pointer.
    if (!instance) return nullptr;
    // A character is not something to be used up, so an instance that counts remaining uses is
    // refused as the wrong kind.
    if (instance->remainingUses) FailOnCast("ItemInstance", ItemClass_CharacterInformationDBO, instance->itemId);
    auto record =
        ReadInstance<CharacterInformationDBO>(instance, ItemClass_CharacterInformationDBO, characterTemplates);
    // ReadInstance has copied the purchase date; characters do not keep it.
    record->PurchaseDate.reset();

    // Instance custom data is a map of texts, so the rating arrives as digits and not as a JSON
    // number.
    const std::optional<int> elo = ParseInt(LookUp(instance->customData, CustomData_Elo));
    if (!elo) FailOnValue(CustomData_Elo, "a whole number in range");
    record->Elo = *elo;
    record->CustomCostumes = ReadSets<CostumeSet>(instance->customData, CustomData_CustomCostumes, costumeItems);
    record->CustomMoveSets = ReadSets<MoveSet>(instance->customData, CustomData_CustomMoveSets, moveCards);
    return record;
}

Ref<CharacterUnlockDBO> ToCharacterInformation(const ItemInstance* instance,
                                               const Table<CharacterUnlockTemplateDBO>& templates) {
    return ToCharacterUnlock(instance, templates);
}

Ref<CharacterUnlockDBO> ToCharacterUnlock(const ItemInstance* instance,
                                          const Table<CharacterUnlockTemplateDBO>& templates) {
    return ReadInstance<CharacterUnlockDBO>(instance, ItemClass_CharacterUnlockDBO, templates);
}

Ref<ChestDBO> ToChest(const ItemInstance* instance, const Table<ChestTemplateDBO>& templates) {
    return ReadInstance<ChestDBO>(instance, ItemClass_ChestDBO, templates);
}

Ref<MaterialDBO> ToMaterial(const ItemInstance* instance, const Table<MaterialTemplateDBO>& templates) {
    return ReadInstance<MaterialDBO>(instance, ItemClass_MaterialDBO, templates);
}

Ref<MoveCardDBO> ToMoveCard(const ItemInstance* instance, const Table<MoveCardTemplateDBO>& templates) {
    return ReadInstance<MoveCardDBO>(instance, ItemClass_MoveCardDBO, templates);
}

Ref<ItemRarityDBO> ToItemRarity(const std::string& text) {
    // Empty text means no rarity and must be caught before Parse, which would throw. The text
    // "null" also ends as a null record, by way of the overload for JSON.
    return text.empty() ? nullptr : ToItemRarity(Parse(text, ItemClass_ItemRarityDBO));
}

Ref<ItemRarityDBO> ToItemRarity(const Json& map) {
    if (map.is_null()) return nullptr;
    const Members data{map};
    auto rarity = std::make_shared<ItemRarityDBO>();
    // Read before the class is checked, so that the error can name the item.
    rarity->Key = data.Text(CustomData_ItemId);
    if (data.Text(CustomData_ItemClass) != ItemClass_ItemRarityDBO) {
        FailOnCast("TitleData", ItemClass_ItemRarityDBO, rarity->Key);
    }
    rarity->Name = data.Text(CustomData_Name);
    rarity->Description = data.Text(CustomData_Description);
    rarity->FontColor = ToColor(data.At(CustomData_FontColor));
    return rarity;
}

CostumeSet ToCostumeSet(const Json& keys, const Table<CostumeItemTemplateDBO>& costumeItems) {
    return {ReadSlots(keys, costumeItems)};
}

MoveSet ToMoveSet(const Json& keys, const Table<MoveCardTemplateDBO>& moveCards) {
    return {ReadSlots(keys, moveCards)};
}

Color ToColor(const Json& json) {
    // All four channels are required, alpha included, and their values are not limited to a range.
    const Members channels = ChannelsOf(json);
    return {channels.Float(CustomData_Color_Red), channels.Float(CustomData_Color_Green),
            channels.Float(CustomData_Color_Blue), channels.Float(CustomData_Color_Alpha)};
}

Color32 ToColor32(const Json& json) {
    // The capture runs ChannelsOf once, so null is reported before any channel is read. Each
    // channel must be a whole number from 0 to 255; 0.5 or 256 throws BadValue.
    const auto byte = [channels = ChannelsOf(json)](const char* key) { return channels.Integer<std::uint8_t>(key); };
    return {byte(CustomData_Color_Red), byte(CustomData_Color_Green), byte(CustomData_Color_Blue),
            byte(CustomData_Color_Alpha)};
}

}  // namespace PlayFabIntegration::API::PlayFabConverter
