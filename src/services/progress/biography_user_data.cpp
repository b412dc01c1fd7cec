/*
 * Keeps one flag per champion for whether the biography was read, stored as JSON text in the
 * player preferences. The constructor takes the stored list or builds a fresh one. From then on
 * queries use the copy in memory, while SetReadByName changes that copy and stores it whole.
 */
#include "services/progress/biography_user_data.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "foundation/player_prefs_mgr.h"
#include "platform/base/log.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* Champions[] = {"Aldren",  "Boruun", "Kaxos",  "Vethra", "Haldrik",
                                     "Mirelle", "Oriwen", "Pradan", "Kethu",  "Ilmara"};

std::optional<BiographyInfo> Parse(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        const Json stored = Json::parse(text);
        BiographyInfo record;
        // A missing or non-array "Datas" throws here and so counts as unreadable, whereas an entry
        // that lacks a field gets an empty name or counts as unread.
        for (const Json& entry : stored.at("Datas").get_ref<const Json::array_t&>()) {
            record.Datas.push_back({entry.value("Name", ""), entry.value("Isreaded", false)});
        }
        return record;
    } catch (const Json::exception& error) {
        Log::Warning("The stored biography record cannot be read: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

BiographyUserData& BiographyUserData::Instance() {
    static BiographyUserData m_instance;
    return m_instance;
}

BiographyUserData::BiographyUserData() {
    if (const auto stored = Parse(PlayerPrefsMgr::GetString(BiographyValueKey))) {
        UserDataInfo = *stored;
        return;
    }
    // Reached just when no record could be read. A stored list is used as it stands, so a champion
    // added to the array does not join it.
    for (const char* name : Champions) UserDataInfo.Datas.push_back({name});
    Write();
}

void BiographyUserData::Write() const {
    Json entries = Json::array();
    for (const auto& info : UserDataInfo.Datas) entries.push_back({{"Name", info.Name}, {"Isreaded", info.Isreaded}});
    PlayerPrefsMgr::SetString(BiographyValueKey, Json{{"Datas", entries}}.dump());
}

bool BiographyUserData::CheckIsRead(std::string_view name) const {
    for (const SingleBiographyInfo& info : UserDataInfo.Datas) {
        if (info.Name == name) return info.Isreaded;
    }
    return true;
}

void BiographyUserData::SetReadByName(std::string_view name) {
    bool hasMatched = false;
    for (SingleBiographyInfo& info : UserDataInfo.Datas) {
        // The loop goes on after a match, so duplicate entries are all marked. An unknown name
        // writes nothing.
        if (info.Name == name) hasMatched = info.Isreaded = true;
    }
    if (hasMatched) Write();
}
