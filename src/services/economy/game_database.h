/// The local copy of the item economy, and the import of the backend's catalog into it.
#pragma once

#include "platform/wire/account_records.h"
#include "services/economy/player_records.h"

namespace PlayFabIntegration::DataModel {

struct GameDatabase {
    Ref<PlayerDBO> Player;
    Table<CharacterInformationTemplateDBO> CharacterTemplates;
    Table<CharacterUnlockTemplateDBO> CharacterUnlockTemplates;
    Table<ChestTemplateDBO> ChestTemplates;
    Table<CostumeItemTemplateDBO> CostumeItemTemplates;
    Table<CurrencyDBO> Currencies;
    Table<ItemRarityDBO> ItemRarities;
    Table<MaterialTemplateDBO> MaterialTemplates;
    Table<MoveCardTemplateDBO> MoveCardTemplates;
    /// By move name. The owner fills it before importing move cards.
    Table<MoveInfo> MoveDefinitions;

    Table<CostumeItemTemplateDBO> GetCostumeItemTemplates(CostumeSlot slot) const;
};

}  // namespace PlayFabIntegration::DataModel

namespace PlayFabIntegration::API::PlayFabExtensionMethods {

/// Stores the rarities of the title data and the templates of the catalog, each kind after those that it refers to.
/// Other entries are ignored. It stops at the first error and gives it; what was stored until then stays.
[[nodiscard]] std::optional<EconomyError> Add(DataModel::GameDatabase& database, const Backend::Texts& titleData,
                                              const std::vector<Backend::CatalogItem>& catalogItems);
/// The same in place of all templates and rarities. Currencies stay.
[[nodiscard]] std::optional<EconomyError> Import(DataModel::GameDatabase& database, const Backend::Texts& titleData,
                                                 const std::vector<Backend::CatalogItem>& catalogItems);

}  // namespace PlayFabIntegration::API::PlayFabExtensionMethods
