#include "platform/scene/call.h"

#include "platform/base/log.h"
#include "platform/content/type_table.h"

namespace {

/// Runs the call, or with `dryRun` only checks its argument. Faults go to the reader.
void Perform(const Call& call, const Node& argument, Reader& reader, bool dryRun) {
    if (call.operation == "SetActive") {
        bool active = false;
        Read(active, argument, reader);
        if (!dryRun && reader.Faults().empty()) call.target->SetActive(active);
        return;
    }
    const auto [component, operation] = TypeTable::Instance().FindOperation(*call.target, call.operation);
    if (!operation) {
        return reader.Fail(argument, fmt::format("\"{}\" has no operation {}", call.target->name, call.operation));
    }
    operation->invoke(dryRun ? nullptr : component, argument, reader);
}

/// The length of the call's first part. Objects' names may have blanks, so it is the shortest that names an object.
std::size_t TargetLength(std::string_view text, const Reader& reader) {
    Reader trial(reader.assetId);
    trial.owner = reader.owner;
    for (std::size_t blank = text.find(' '); blank != std::string_view::npos; blank = text.find(' ', blank + 1)) {
        if (trial.FindObject({}, text.substr(0, blank))) return blank;
    }
    return text.find(' ');
}

}  // namespace

void Call::Invoke(std::string_view value) const {
    if (!target) return;
    // The operation may change or destroy whatever holds this call.
    const Call call = *this;
    Reader reader(call.operation);
    Perform(call, Node::Scalar(argument.empty() ? std::string(value) : argument), reader, false);
    for (const std::string& fault : reader.Faults()) Log::ErrorOnce("{}", fault);
}

void reflection::ReadLeaf(Call& value, const Node& node, Reader& reader) {
    value = {};
    if (node.IsNull()) return;
    const std::size_t targetLength = TargetLength(node.text, reader);
    if (targetLength == std::string::npos) return reader.Fail(node, "expected \"target Operation argument\"");
    value.target = reader.FindObject(node, std::string_view(node.text).substr(0, targetLength));
    if (!value.target) return;

    const std::string rest = node.text.substr(targetLength + 1);
    const std::size_t blank = rest.find(' ');
    value.operation = rest.substr(0, blank);
    if (blank != std::string::npos) value.argument = rest.substr(blank + 1);

    // Without an argument of its own the call gets one from its caller, so only the operation can be checked.
    const bool isKnown =
        value.operation == "SetActive" || TypeTable::Instance().FindOperation(*value.target, value.operation).second;
    if (isKnown && value.argument.empty()) return;
    Node argument = node;
    argument.text = value.argument;
    Perform(value, argument, reader, true);
}

Node reflection::WriteLeaf(const Call& value) {
    if (!value.target) return {};
    return Node::Scalar(fmt::format("{} {} {}", value.target->Path(), value.operation, value.argument));
}
