/// The one door to the settings store: every option and all progress that the game keeps between launches.
#pragma once

#include <string>
#include <string_view>

namespace PlayerPrefsMgr {

/// The store opens itself on first use, so this has nothing to do.
inline void Init() {}

bool HasKey(std::string_view key);
void DeleteAll();
void DeleteKey(std::string_view key);

/// A value is seen by later reads at once. The default stands in for an absent one, or one of another kind.
void SetString(std::string_view key, std::string value);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetInt(std::string_view key, int value);
int GetInt(std::string_view key, int defaultValue = 0);
/// For a position in a table of `count` entries: one that is out of range reads as the default.
int GetIndex(std::string_view key, int count, int defaultValue);
void SetFloat(std::string_view key, float value);
float GetFloat(std::string_view key, float defaultValue = 0);

/// Makes the changes durable.
void Save();

}  // namespace PlayerPrefsMgr
