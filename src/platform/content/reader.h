/// The context in which a document is read into records: where references lead and where faults go.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/asset.h"
#include "platform/content/node.h"

class SceneObject;

class Reader {
public:
    /// `assetId` names the document being read; relative references start from its folder.
    explicit Reader(std::string assetId = {}) : assetId(std::move(assetId)) {}

    /// Records a fault as "file:line: field: message".
    void Fail(const Node& node, std::string_view message);
    const std::vector<std::string>& Faults() const { return faults; }

    /// The full id that a reference names.
    std::string ResolveId(std::string_view reference) const;
    /// The asset that a scalar names. Null, with a fault, when there is none.
    Ref<Asset> FindAsset(const Node& node);
    /// An object of the tree being read ("$/Panel/Title", "./Child", "../Sibling") or a template's root (its id).
    /// Null, with a fault, when there is none.
    SceneObject* FindObject(const Node& node, std::string_view reference);

    const std::string assetId;
    /// The object whose component is being read; null in a record.
    SceneObject* owner = nullptr;

private:
    std::vector<std::string> faults;
};
