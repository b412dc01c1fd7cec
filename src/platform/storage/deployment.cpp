#include "platform/storage/deployment.h"

#include <fmt/format.h>

#include <map>
#include <variant>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/content/content.h"
#include "platform/storage/deployment_defaults.h"
#include "platform/storage/notices.h"

namespace Deployment {
namespace {

/// A deployment needs a few dozen settings; a file this large is not one.
constexpr std::size_t LargestOverrides = std::size_t{4} << 20;

std::map<std::string, std::string, std::less<>> values;

using Settings = std::vector<std::pair<std::string, std::string>>;

void Flatten(const Node& node, const std::string& key, Settings& settings) {
    if (!node.IsMap()) {
        settings.emplace_back(key, node.text);
        return;
    }
    for (const Node& member : node.items) Flatten(member, key.empty() ? member.key : key + "." + member.key, settings);
}

void SetAll(const Node& node) {
    Settings settings;
    Flatten(node, "", settings);
    for (auto& [key, value] : settings) Set(key, std::move(value));
}

/// The file's settings, or the reason why the file as a whole cannot be used.
std::variant<Settings, std::string> ReadOverrides(const std::string& path, const SettingCheck& check) {
    const Files::Contents file = Files::ReadAtMost(path, LargestOverrides);
    if (file.fault == Files::Fault::Missing) return Settings();
    if (file.fault == Files::Fault::TooLarge) return fmt::format("{} is larger than {} bytes", path, LargestOverrides);
    if (file.fault != Files::Fault::None) return fmt::format("{} cannot be opened", path);
    std::string error = path + ": expected a map of settings";
    const std::optional<Node> overrides = ParseYaml(file.bytes, path, error);
    Settings settings;
    if (overrides && overrides->IsNull()) return settings;
    if (!overrides || !overrides->IsMap()) return error;
    Flatten(*overrides, "", settings);
    for (const auto& [key, value] : settings) {
        const std::string problem = check ? check(key + "=" + value) : "";
        if (!problem.empty()) return fmt::format("{}: {}", path, problem);
    }
    return settings;
}

/// A file that cannot be used is left out whole, so that no half of a deployment mixes with the defaults, and the
/// player is told as of a store's file that cannot be opened.
void LoadOverrides(const std::string& path, const SettingCheck& check) {
    std::variant<Settings, std::string> overrides = ReadOverrides(path, check);
    if (auto* settings = std::get_if<Settings>(&overrides)) {
        for (auto& [key, value] : *settings) Set(key, std::move(value));
        return;
    }
    Log::Error("{}: the defaults stand.", std::get<std::string>(overrides));
    StoreNotices::Report({.kind = StoreNotices::Kind::CannotOpen, .file = path});
}

}  // namespace

void Load(const SettingCheck& check) {
    if (const auto defaults = Content::LoadResource<DeploymentDefaults>("Deployment")) SetAll(defaults->settings);
    LoadOverrides(Application::dataFolder + "/kordo.yaml", check);
}

void Set(std::string_view key, std::string value) { values[std::string(key)] = std::move(value); }

bool Has(std::string_view key) { return values.contains(key); }

std::string Text(std::string_view key, std::string_view fallback) {
    const auto found = values.find(key);
    return std::string(found == values.end() ? fallback : found->second);
}

int Int(std::string_view key, int fallback) { return ParseInt(Text(key)).value_or(fallback); }

float Float(std::string_view key, float fallback) { return ParseFloat(Text(key)).value_or(fallback); }

bool Flag(std::string_view key, bool fallback) {
    const std::string text = Text(key);
    return text == "true" || (text != "false" && fallback);
}

}  // namespace Deployment
