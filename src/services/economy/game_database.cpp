/*
 * Fills the game database from the backend's title data and catalog. Import empties the tables it
 * is about to fill and then calls Add, which can also be used alone to merge more entries in.
 * Rarities are read first and then the templates kind by kind, because each converter looks up
 * records from tables filled before it. The converters throw, but callers of Add and Import get
 * the EconomyError as a return value.
 */
#include "services/economy/game_database.h"

#include <nlohmann/json.hpp>

#include "services/economy/play_fab_converter.h"

namespace PlayFabIntegration {

using namespace DataModel;
using namespace API::PlayFabConverter;

namespace {

void AddRarities(GameDatabase& database, const Backend::Texts& titleData) {
    for (const auto& [key, text] : titleData) {
        const Json entry = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        // Title data may hold other entries as well. The contains test is false for text that did
        // not parse and for anything but an object, so those are passed over, and it keeps the
        // lookup after it from meeting an absent key.
        if (!entry.contains(CustomData_ItemClass) || entry[CustomData_ItemClass] != ItemClass_ItemRarityDBO) continue;
        const Ref<ItemRarityDBO> rarity = ToItemRarity(entry);
        // Filed under the rarity's own id, not under the title data key.
        database.ItemRarities[rarity->Key] = rarity;
    }
}

void AddTemplates(GameDatabase& database, const std::vector<Backend::CatalogItem>& items) {
    // Goes through the whole catalog once for each kind, so the order of items in the catalog does
    // not matter. An item id that comes again replaces the earlier record in the table.
    const auto add = [&items](const char* itemClass, auto& table, auto convert, const auto&... known) {
        for (const Backend::CatalogItem& item : items) {
            if (item.itemClass == itemClass) table.insert_or_assign(item.itemId, convert(&item, known...));
        }
    };
    // Keep this order: costumes need materials, characters need costumes and move cards, and
    // unlocks need characters. A kind moved ahead of what it refers to would meet empty tables.
    add(ItemClass_ChestTemplateDBO, database.ChestTemplates, ToChestTemplate);
    add(ItemClass_MaterialTemplateDBO, database.MaterialTemplates, ToMaterialTemplate, database.ItemRarities);
    add(ItemClass_CostumeItemTemplateDBO, database.CostumeItemTemplates, ToCostumeItemTemplate,
        database.MaterialTemplates, database.ItemRarities);
    // Move definitions are not read from the catalog and must be in the database beforehand.
    add(ItemClass_MoveCardTemplateDBO, database.MoveCardTemplates, ToMoveCardTemplate, database.ItemRarities,
        database.MoveDefinitions);
    add(ItemClass_CharacterInformationTemplateDBO, database.CharacterTemplates, ToCharacterInformationTemplate,
        database.CostumeItemTemplates, database.MoveCardTemplates);
    add(ItemClass_CharacterUnlockTemplateDBO, database.CharacterUnlockTemplates, ToCharacterUnlockTemplate,
        database.CharacterTemplates);
}

}  // namespace

Table<CostumeItemTemplateDBO> GameDatabase::GetCostumeItemTemplates(CostumeSlot slot) const {
    // Copies the table but shares the records in it. Null entries are dropped before their slot is
    // looked at.
    Table<CostumeItemTemplateDBO> found = CostumeItemTemplates;
    std::erase_if(found, [slot](const auto& entry) { return !entry.second || entry.second->CostumeSlot != slot; });
    return found;
}

std::optional<EconomyError> API::PlayFabExtensionMethods::Add(GameDatabase& database, const Backend::Texts& titleData,
                                                              const std::vector<Backend::CatalogItem>& catalogItems) {
    try {
        AddRarities(database, titleData);
        AddTemplates(database, catalogItems);
        return std::nullopt;
    } catch (const EconomyError& error) {
        // Entries added before the error stay in the database. Exceptions of other types are not
        // caught here.
        return error;
    }
}

std::optional<EconomyError> API::PlayFabExtensionMethods::Import(
    GameDatabase& database, const Backend::Texts& titleData, const std::vector<Backend::CatalogItem>& catalogItems) {
    // Clearing first drops records that the new catalog no longer has; if Add then fails, the
    // previous contents are already gone. MoveDefinitions is left alone because the move cards are
    // resolved against it.
    database.CharacterTemplates.clear();
    database.CharacterUnlockTemplates.clear();
    database.ChestTemplates.clear();
    database.CostumeItemTemplates.clear();
    database.ItemRarities.clear();
    database.MaterialTemplates.clear();
    database.MoveCardTemplates.clear();
    return Add(database, titleData, catalogItems);
}

}  // namespace PlayFabIntegration
