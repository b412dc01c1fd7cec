#include "platform/storage/deployment.h"

#include <map>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/content/content.h"
#include "platform/storage/deployment_defaults.h"

namespace Deployment {
namespace {

/// A deployment needs a few dozen settings; a file this large is not one.
constexpr std::size_t LargestOverrides = std::size_t{4} << 20;

std::map<std::string, std::string, std::less<>> values;

void SetAll(const Node& node, const std::string& key) {
    if (!node.IsMap()) return Set(key, node.text);
    for (const Node& member : node.items) SetAll(member, key.empty() ? member.key : key + "." + member.key);
}

void LoadOverrides(const std::string& path) {
    const Files::Contents file = Files::ReadAtMost(path, LargestOverrides);
    if (file.fault == Files::Fault::Missing) return;
    if (file.fault == Files::Fault::TooLarge) {
        return Log::Error("{} is larger than {} bytes and is not read: the defaults stand.", path, LargestOverrides);
    }
    if (file.fault != Files::Fault::None) return Log::Error("{} cannot be opened: the defaults stand.", path);
    std::string error = path + ": expected a map of settings";
    const std::optional<Node> overrides = ParseYaml(file.bytes, path, error);
    if (overrides && overrides->IsMap()) return SetAll(*overrides, "");
    if (!overrides || !overrides->IsNull()) Log::Error("{}", error);
}

}  // namespace

void Load() {
    if (const auto defaults = Content::LoadResource<DeploymentDefaults>("Deployment")) SetAll(defaults->settings, "");
    LoadOverrides(Application::dataFolder + "/kordo.yaml");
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
