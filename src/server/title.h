/// What the server's owner publishes to every player: the catalog and the title data.
#pragma once

#include <optional>

#include "platform/wire/account_records.h"

namespace server {

struct Title {
    std::vector<Backend::CatalogItem> catalog;
    Backend::Texts data;
    KORDO_FIELDS(catalog, data)

    static Title Default();
    /// From a JSON file with these two members. Nothing, logged, when it cannot be read.
    static std::optional<Title> Load(const std::string& path);

    const Backend::CatalogItem* FindItem(const std::string& itemId) const;
};

}  // namespace server
