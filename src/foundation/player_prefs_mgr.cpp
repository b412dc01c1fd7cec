/*
 * Passes calls on to the shared settings store and keeps no state here, so all callers work on the
 * same values. GetIndex alone adds a rule of its own, a range check on what GetInt gives.
 */
#include "foundation/player_prefs_mgr.h"

#include "platform/storage/settings.h"

namespace PlayerPrefsMgr {

bool HasKey(std::string_view key) { return SettingsStore::Shared().Has(key); }
void DeleteAll() { SettingsStore::Shared().Clear(); }
void DeleteKey(std::string_view key) { SettingsStore::Shared().Remove(key); }

void SetString(std::string_view key, std::string value) { SettingsStore::Shared().Set(key, std::move(value)); }
std::string GetString(std::string_view key, std::string_view defaultValue) {
    return SettingsStore::Shared().Get(key, std::string(defaultValue));
}

void SetInt(std::string_view key, int value) { SettingsStore::Shared().Set(key, value); }
int GetInt(std::string_view key, int defaultValue) { return SettingsStore::Shared().Get(key, defaultValue); }
int GetIndex(std::string_view key, int count, int defaultValue) {
    const int index = GetInt(key, defaultValue);
    // With a count of 3, a stored 2 is kept, while 3 and -1 give the default. The default is
    // returned unchecked, so it must itself fit the table.
    return index >= 0 && index < count ? index : defaultValue;
}

void SetFloat(std::string_view key, float value) { SettingsStore::Shared().Set(key, value); }
float GetFloat(std::string_view key, float defaultValue) { return SettingsStore::Shared().Get(key, defaultValue); }

void Save() { SettingsStore::Shared().Save(); }

}  // namespace PlayerPrefsMgr
