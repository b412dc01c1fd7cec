#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <mutex>
#include <set>

#include "platform/content/node.h"

namespace {

/// Nodes only point at their file's name, so the names stay for the process.
std::string_view KeepName(std::string_view fileName) {
    static std::mutex mutex;
    static auto* const names = new std::set<std::string, std::less<>>;
    const std::lock_guard lock(mutex);
    return *names->emplace(fileName).first;
}

Node Convert(const YAML::Node& yaml, std::string_view file, const std::string& key) {
    Node node = yaml.IsScalar()     ? Node::Scalar(yaml.Scalar())
                : yaml.IsSequence() ? Node::List()
                : yaml.IsMap()      ? Node::Map()
                                    : Node();
    node.key = key;
    node.file = file;
    node.line = yaml.Mark().line + 1;
    if (node.IsList()) {
        // An item carries its list's key, for the sake of fault messages.
        for (const YAML::Node& item : yaml) node.Append(Convert(item, file, key));
    } else if (node.IsMap()) {
        // Looked up in a set of its own, so that a large map reads in time that grows with its size alone.
        std::set<std::string, std::less<>> names;
        for (const auto& member : yaml) {
            const std::string& name = member.first.Scalar();
            if (!names.insert(name).second) throw YAML::ParserException(member.first.Mark(), name + ": written twice");
            node.items.push_back(Convert(member.second, file, name));
            node.items.back().line = member.first.Mark().line + 1;
        }
    }
    return node;
}

}  // namespace

std::optional<Node> ParseYaml(const std::string& text, std::string_view fileName, std::string& error) {
    try {
        return Convert(YAML::Load(text), KeepName(fileName), "");
    } catch (const YAML::Exception& exception) {
        error = fmt::format("{}:{}: {}", fileName, exception.mark.line + 1, exception.msg);
        return std::nullopt;
    }
}
