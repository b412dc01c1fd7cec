#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <mutex>
#include <set>

#include "platform/content/node.h"

namespace {

/// Aliases share one node in the parsed document, and each use is copied out here. A few of them can ask for far
/// more copies than the file has bytes, or, when an alias is used inside its own anchor, for copies without end: the
/// conversion stops at a budget that grows with the file's size, and at a depth that no content needs.
constexpr int DeepestNesting = 64;
/// Each byte of a file may make this many nodes, on top of the allowance below.
constexpr std::size_t NodesPerByte = 4;
constexpr std::size_t NodeAllowance = std::size_t{1} << 16;
/// Text copied along with a node costs one node per this many bytes.
constexpr std::size_t TextBytesPerNode = 32;

/// Nodes only point at their file's name, so the names stay for the process.
std::string_view KeepName(std::string_view fileName) {
    static std::mutex mutex;
    static auto* const names = new std::set<std::string, std::less<>>;
    const std::lock_guard lock(mutex);
    return *names->emplace(fileName).first;
}

/// Builds our nodes from the parsed document, depth first without recursion, so that neither nesting nor aliases can
/// overflow the stack or exhaust the memory.
class Converter {
public:
    Converter(std::string_view file, std::size_t textSize)
        : file(file), budget(NodesPerByte * textSize + NodeAllowance) {}

    Node Convert(const YAML::Node& document) {
        Node root;
        Begin(root, document, "", document.Mark().line + 1);
        while (!open.empty()) Step();
        return root;
    }

private:
    /// A list or map being filled: its source, the member to convert next, and the names it has so far.
    struct Open {
        YAML::Node yaml;
        Node* node;
        YAML::const_iterator next;
        YAML::const_iterator end;
        std::set<std::string, std::less<>> names;
    };

    std::string_view file;
    std::size_t budget;
    std::vector<Open> open;

    /// Makes `node` from `yaml`; a list or a map is opened, to be filled by the following steps.
    void Begin(Node& node, const YAML::Node& yaml, const std::string& key, int line) {
        node = yaml.IsScalar()     ? Node::Scalar(yaml.Scalar())
               : yaml.IsSequence() ? Node::List()
               : yaml.IsMap()      ? Node::Map()
                                   : Node();
        node.key = key;
        node.file = file;
        node.line = line;
        Spend(node, yaml.Mark());
        if (!node.IsList() && !node.IsMap()) return;
        CheckNesting(yaml);
        open.push_back({.yaml = yaml, .node = &node, .next = yaml.begin(), .end = yaml.end(), .names = {}});
    }

    void Spend(const Node& node, const YAML::Mark& mark) {
        const std::size_t cost = 1 + (node.text.size() + node.key.size()) / TextBytesPerNode;
        if (cost > budget) {
            throw YAML::ParserException(mark, "the aliases expand to more than the file can hold");
        }
        budget -= cost;
    }

    void CheckNesting(const YAML::Node& yaml) const {
        for (const Open& outer : open) {
            if (outer.yaml.is(yaml)) throw YAML::ParserException(yaml.Mark(), "an alias is used inside its own anchor");
        }
        if (std::ssize(open) >= DeepestNesting) {
            throw YAML::ParserException(yaml.Mark(), fmt::format("nested more than {} deep", DeepestNesting));
        }
    }

    /// Converts the next member of the innermost open list or map, or closes it.
    void Step() {
        Open& current = open.back();
        if (current.next == current.end) return open.pop_back();
        const auto member = *current.next++;
        Node& parent = *current.node;
        if (parent.IsList()) {
            // An item carries its list's key, for the sake of fault messages.
            Node& item = parent.items.emplace_back();
            return Begin(item, member, parent.key, member.Mark().line + 1);
        }
        const std::string& name = member.first.Scalar();
        // Looked up in a set of its own, so that a large map reads in time that grows with its size alone.
        if (!current.names.insert(name).second) {
            throw YAML::ParserException(member.first.Mark(), name + ": written twice");
        }
        Node& value = parent.items.emplace_back();
        Begin(value, member.second, name, member.first.Mark().line + 1);
    }
};

}  // namespace

std::optional<Node> ParseYaml(const std::string& text, std::string_view fileName, std::string& error) {
    try {
        return Converter(KeepName(fileName), text.size()).Convert(YAML::Load(text));
    } catch (const YAML::Exception& exception) {
        error = fmt::format("{}:{}: {}", fileName, exception.mark.line + 1, exception.msg);
        return std::nullopt;
    }
}
