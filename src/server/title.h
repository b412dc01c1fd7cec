/// What the server's owner publishes to every player: the catalog and the title data.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/wire/account_records.h"

namespace server {

struct Title {
    std::vector<Backend::CatalogItem> catalog;
    Backend::Texts data;
    KORDO_FIELDS(catalog, data)

    static Title Default();
    /// From a JSON file with these two members; otherwise what the file was expected to be, as "a JSON object ...".
    static std::variant<Title, std::string> Read(const std::string& path);
    /// The same. Nothing, logged, when it cannot be read.
    static std::optional<Title> Load(const std::string& path);

    const Backend::CatalogItem* FindItem(const std::string& itemId) const;
};

}  // namespace server
