/*
 * Supplies the catalog and title data, built in or read from a JSON file. Read answers with either
 * a Title or a phrase saying what was expected; Load logs that phrase after the path and gives
 * nothing.
 */
#include "server/title.h"

#include <fmt/format.h>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/wire/json.h"

namespace server {

Title Title::Default() {
    return {.catalog = {{"P_CHAR_BOXER_M", "Character", "Boxer", "{}", {"P_ITEM_GLOVES"}},
                        {"P_ITEM_GLOVES", "Equipment", "Gloves", "{}", {}}},
            .data = {{"Version", Application::Version()}}};
}

std::variant<Title, std::string> Title::Read(const std::string& path) {
    // 16 << 20 is 16,777,216 bytes, the number that the message for a larger file shows.
    constexpr std::size_t LargestFile = std::size_t{16} << 20;
    const Files::Contents file = Files::ReadAtMost(path, LargestFile);
    if (file.fault == Files::Fault::TooLarge) return fmt::format("a JSON file of at most {} bytes", LargestFile);
    if (file.fault != Files::Fault::None) return "a regular file of JSON that can be read";
    std::optional<Title> title = wire::FromJson<Title>(file.bytes);
    if (!title) return "a JSON object with a \"catalog\" list and a \"data\" map";
    return std::move(*title);
}

std::optional<Title> Title::Load(const std::string& path) {
    std::variant<Title, std::string> read = Read(path);
    if (auto* title = std::get_if<Title>(&read)) return std::move(*title);
    Log::Error("{}: expected {}", path, std::get<std::string>(read));
    return std::nullopt;
}

// The pointer leads into the catalog, so it must not be kept once the catalog changes or the Title
// is gone. Of duplicate ids the first wins; null means no match.
const Backend::CatalogItem* Title::FindItem(const std::string& itemId) const {
    for (const Backend::CatalogItem& item : catalog) {
        if (item.itemId == itemId) return &item;
    }
    return nullptr;
}

}  // namespace server
