/// Deployment settings: addresses, service keys and switches. The defaults in content/config/deployment.yaml are
/// overridden by kordo.yaml in the data folder, then by the command line (`--set key=value`).
/// A key is a dotted path such as "server.host".
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Deployment {

/// Why a setting written "key=value" cannot be used; empty when it can.
using SettingCheck = std::function<std::string(const std::string& setting)>;

/// Reads the defaults from the open content and the overrides from the data folder. An overrides file that cannot be
/// used, because it cannot be read, is no map of settings or has a value that `check` refuses, is logged and given
/// to the player as a store's notice, and is left out whole: the defaults stand.
void Load(const SettingCheck& check = {});
void Set(std::string_view key, std::string value);
bool Has(std::string_view key);

/// An absent or malformed value reads as the fallback.
std::string Text(std::string_view key, std::string_view fallback = {});
int Int(std::string_view key, int fallback = 0);
float Float(std::string_view key, float fallback = 0);
bool Flag(std::string_view key, bool fallback = false);

}  // namespace Deployment
