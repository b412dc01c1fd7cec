/// Turns the backend's catalog items, item instances and title data into the economy's records, and back.
/// No input gives no output. Readers throw EconomyError, and nothing else, for whatever they cannot read.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/render/bitmap.h"
#include "platform/wire/account_records.h"
#include "services/economy/item_keys.h"
#include "services/economy/player_records.h"

namespace PlayFabIntegration::API::PlayFabConverter {

using namespace DataModel;
using Backend::CatalogItem;
using Backend::ItemInstance;
using Json = nlohmann::json;

// The table parameters show what has to be loaded first, because references are looked up in them:
// rarities, then materials, then costume items and move cards, then character templates, and
// character unlocks last.
Ref<CharacterInformationTemplateDBO> ToCharacterInformationTemplate(const CatalogItem* item,
                                                                    const Table<CostumeItemTemplateDBO>& costumeItems,
                                                                    const Table<MoveCardTemplateDBO>& moveCards);
Ref<CharacterUnlockTemplateDBO> ToCharacterUnlockTemplate(
    const CatalogItem* item, const Table<CharacterInformationTemplateDBO>& characterTemplates);
// Takes no table, so chests can be converted at any point of the import.
Ref<ChestTemplateDBO> ToChestTemplate(const CatalogItem* item);
Ref<CostumeItemTemplateDBO> ToCostumeItemTemplate(const CatalogItem* item, const Table<MaterialTemplateDBO>& materials,
                                                  const Table<ItemRarityDBO>& rarities);
Ref<MaterialTemplateDBO> ToMaterialTemplate(const CatalogItem* item, const Table<ItemRarityDBO>& rarities);
// The move definitions are not made by any reader here; the caller brings that table along with
// the rarities.
Ref<MoveCardTemplateDBO> ToMoveCardTemplate(const CatalogItem* item, const Table<ItemRarityDBO>& rarities,
                                            const Table<MoveInfo>& moveDefinitions);

// Besides the character's template, this needs the costume and move card tables, because an owned
// character carries its own lists of costume sets and move sets. The second argument tells this
// overload from the next one, as both take the same instance pointer.
Ref<CharacterInformationDBO> ToCharacterInformation(const ItemInstance* instance,
                                                    const Table<CharacterInformationTemplateDBO>& characterTemplates,
                                                    const Table<CostumeItemTemplateDBO>& costumeItems,
                                                    const Table<MoveCardTemplateDBO>& moveCards);
/// The same as ToCharacterUnlock.
Ref<CharacterUnlockDBO> ToCharacterInformation(const ItemInstance* instance,
                                               const Table<CharacterUnlockTemplateDBO>& templates);
Ref<CharacterUnlockDBO> ToCharacterUnlock(const ItemInstance* instance,
                                          const Table<CharacterUnlockTemplateDBO>& templates);
// The instance readers look the template up in the tables that the catalog import fills, so import
// the catalog before reading what a player owns.
Ref<ChestDBO> ToChest(const ItemInstance* instance, const Table<ChestTemplateDBO>& templates);
Ref<MaterialDBO> ToMaterial(const ItemInstance* instance, const Table<MaterialTemplateDBO>& templates);
Ref<MoveCardDBO> ToMoveCard(const ItemInstance* instance, const Table<MoveCardTemplateDBO>& templates);

// Takes the stored text, while the next overload takes a value already parsed. Json can itself be
// built from a string, so the exact type of the argument decides which one runs.
Ref<ItemRarityDBO> ToItemRarity(const std::string& text);
Ref<ItemRarityDBO> ToItemRarity(const Json& map);
/// Keys that are empty or unknown are skipped.
CostumeSet ToCostumeSet(const Json& keys, const Table<CostumeItemTemplateDBO>& costumeItems);
MoveSet ToMoveSet(const Json& keys, const Table<MoveCardTemplateDBO>& moveCards);
// Two names are needed here because both functions take the same Json and C++ cannot overload on
// the result type alone. The ToJson overloads below differ in their argument and so share a name.
Color ToColor(const Json& json);
Color32 ToColor32(const Json& json);

// Templates become catalog items, whereas the owned records further down become item instances.
// The overload is chosen by the type of the Ref, and the result has to be tested before use, since
// a null record gives none.
std::optional<CatalogItem> ToPlayFab(const Ref<CharacterInformationTemplateDBO>& record);
std::optional<CatalogItem> ToPlayFab(const Ref<CharacterUnlockTemplateDBO>& record);
std::optional<CatalogItem> ToPlayFab(const Ref<ChestTemplateDBO>& record);
std::optional<CatalogItem> ToPlayFab(const Ref<CostumeItemTemplateDBO>& record);
std::optional<CatalogItem> ToPlayFab(const Ref<MaterialTemplateDBO>& record);
std::optional<CatalogItem> ToPlayFab(const Ref<MoveCardTemplateDBO>& record);

std::optional<ItemInstance> ToPlayFab(const Ref<CharacterInformationDBO>& record);
std::optional<ItemInstance> ToPlayFab(const Ref<CharacterUnlockDBO>& record);
std::optional<ItemInstance> ToPlayFab(const Ref<ChestDBO>& record);
std::optional<ItemInstance> ToPlayFab(const Ref<MaterialDBO>& record);
std::optional<ItemInstance> ToPlayFab(const Ref<MoveCardDBO>& record);

// A rarity travels as title data, so unlike the records above it has no catalog item form. The two
// writers mirror the two ToItemRarity readers, one for Json and one for text.
Json ToPlayFab(const Ref<ItemRarityDBO>& rarity);
std::string ToPlayFabTitleData(const Ref<ItemRarityDBO>& rarity);
// This header includes only the forward declaration of json, so a caller that uses the result
// needs the full nlohmann/json.hpp.
Json ToJson(const CostumeSet& set);
Json ToJson(const MoveSet& set);
Json ToJson(const Color& color);
Json ToJson(const Color32& color);

}  // namespace PlayFabIntegration::API::PlayFabConverter
