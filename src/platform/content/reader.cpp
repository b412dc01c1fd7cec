/*
 * Resolves the references in a document to assets and objects, and gathers faults in a list rather
 * than throwing. ResolveId makes a relative id full; FindAsset and FindObject check that id with
 * Content::Exists before Library follows it on behalf of assetId. A failed lookup adds a fault and
 * gives null, so the caller can read on.
 */
#include "platform/content/reader.h"

#include <fmt/core.h>

#include "platform/base/strings.h"
#include "platform/content/content.h"
#include "platform/content/library.h"
#include "platform/scene/scene_object.h"

namespace {

SceneObject* FollowPath(SceneObject* object, std::string_view path) {
    // A step that finds nothing leaves null, and the steps after it are skipped, so a broken path
    // gives null.
    for (const std::string& step : Split(path, '/')) {
        if (!object || step == ".") continue;
        object = step == "$" ? &object->Root() : step == ".." ? object->Parent() : object->FindChild(step);
    }
    return object;
}

}  // namespace

void Reader::Fail(const Node& node, std::string_view message) {
    std::string fault = node.file.empty() ? assetId : fmt::format("{}:{}", node.file, node.line);
    if (!node.key.empty()) fault += ": " + node.key;
    faults.push_back(fmt::format("{}: {}", fault, message));
}

std::string Reader::ResolveId(std::string_view reference) const {
    if (!reference.starts_with('.')) return std::string(reference);
    std::vector<std::string> pieces = Split(assetId, '/');
    // Drops the document's own name to leave its folder: from "ui/menu/main", "../icons/ok" gives
    // "ui/icons/ok".
    pieces.pop_back();
    for (const std::string& step : Split(reference, '/')) {
        if (step == "..") {
            if (!pieces.empty()) pieces.pop_back();
        } else if (step != ".") {
            pieces.push_back(step);
        }
    }
    return Join(pieces, "/");
}

Ref<Asset> Reader::FindAsset(const Node& node) {
    const std::string id = ResolveId(node.text);
    if (!node.IsScalar() || !Content::Exists(id)) {
        Fail(node, node.IsScalar() ? fmt::format("there is no asset \"{}\"", id) : "expected an asset's id");
        return nullptr;
    }
    return Library::Instance().Follow(assetId, id);
}

SceneObject* Reader::FindObject(const Node& node, std::string_view reference) {
    if (reference.starts_with('$') || reference.starts_with('.')) {
        // No fault yet when the path leads nowhere: "../x" may also be a relative asset id.
        // Without an owner it is always tried as an id.
        if (SceneObject* object = FollowPath(owner, reference)) return object;
    }
    const std::string id = ResolveId(reference);
    if (Content::Exists(id)) {
        // An asset of another type casts to null and ends in the same fault as a missing one.
        const auto asset = std::dynamic_pointer_cast<TemplateAsset>(Library::Instance().Follow(assetId, id));
        if (asset) return asset->root;
    }
    Fail(node, fmt::format("there is no object or template \"{}\"", reference));
    return nullptr;
}
