#include "server/title.h"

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

std::optional<Title> Title::Load(const std::string& path) {
    constexpr std::size_t LargestFile = std::size_t{16} << 20;
    const Files::Contents file = Files::ReadAtMost(path, LargestFile);
    if (file.fault == Files::Fault::TooLarge) {
        Log::Error("{} is larger than {} bytes, and is not read.", path, LargestFile);
        return std::nullopt;
    }
    if (file.fault != Files::Fault::None) {
        Log::Error("{} {}.", path, Files::Describe(file.fault));
        return std::nullopt;
    }
    std::optional<Title> title = wire::FromJson<Title>(file.bytes);
    if (!title) Log::Error("{} is no JSON object with a \"catalog\" list and a \"data\" map.", path);
    return title;
}

const Backend::CatalogItem* Title::FindItem(const std::string& itemId) const {
    for (const Backend::CatalogItem& item : catalog) {
        if (item.itemId == itemId) return &item;
    }
    return nullptr;
}

}  // namespace server
