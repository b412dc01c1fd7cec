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

/// Why the file as a whole is left out.
struct Refusal {
    /// What is wrong with it, without its name: "line 3: ...", or "debug.rounds=0: expected ...".
    std::string reason;
    /// It was opened, and what it holds is wrong; otherwise it could not be opened at all.
    bool isOpened = true;
};

/// The row of the text table that tells of a file that opens but holds what cannot be used.
constexpr int CannotUseRow = 404;

/// The parser's reason without the file's name before it, which the notice gives apart.
std::string WithoutName(const std::string& error, const std::string& path) {
    const std::string prefix = path + ":";
    return error.starts_with(prefix) ? "line " + error.substr(prefix.size()) : error;
}

/// The file's settings, or why the file as a whole cannot be used.
std::variant<Settings, Refusal> ReadOverrides(const std::string& path, const SettingCheck& check) {
    const Files::Contents file = Files::ReadAtMost(path, LargestOverrides);
    if (file.fault == Files::Fault::Missing) return Settings();
    if (file.fault == Files::Fault::TooLarge) return Refusal{fmt::format("larger than {} bytes", LargestOverrides)};
    if (file.fault != Files::Fault::None) return Refusal{"cannot be opened", false};
    std::string error = "expected a map of settings";
    const std::optional<Node> overrides = ParseYaml(Files::PlainText(file.bytes), path, error);
    Settings settings;
    if (overrides && overrides->IsNull()) return settings;
    if (!overrides || !overrides->IsMap()) return Refusal{WithoutName(error, path)};
    Flatten(*overrides, "", settings);
    for (const auto& [key, value] : settings) {
        const std::string problem = check ? check(key + "=" + value) : "";
        if (!problem.empty()) return Refusal{problem};
    }
    return settings;
}

/// A file that cannot be used is left out whole, so that no half of a deployment mixes with the defaults, and the
/// player is told: of one that cannot be opened as of a store's file, and of one that holds what cannot be used with
/// the reason.
void LoadOverrides(const std::string& path, const SettingCheck& check) {
    std::variant<Settings, Refusal> overrides = ReadOverrides(path, check);
    if (auto* settings = std::get_if<Settings>(&overrides)) {
        for (auto& [key, value] : *settings) Set(key, std::move(value));
        return;
    }
    const Refusal& refusal = std::get<Refusal>(overrides);
    Log::Error("{}: {}: the defaults stand.", path, refusal.reason);
    if (!refusal.isOpened) {
        StoreNotices::Report({.kind = StoreNotices::Kind::CannotOpen, .file = path});
        return;
    }
    StoreNotices::Report(
        {.kind = StoreNotices::Kind::Other, .file = path, .keptAs = refusal.reason, .textRow = CannotUseRow});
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
