/// Loading baked content. An asset is read once, with everything that it refers to, and stays for the process.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/asset.h"
#include "platform/scene/template.h"

class Node;

/// The asset behind a template or a scene. A scene's objects are the children of `root`.
class TemplateAsset : public Asset {
public:
    Template<> root;
};

namespace Content {

/// Where the build or the installation keeps the baked content, relative to the running program.
std::string DefaultFolder();
/// Opens the baked content in that folder. False when it is not there.
bool Open(const std::string& folder);

bool Exists(std::string_view id);
/// The ids that start with the prefix, sorted.
std::vector<std::string> List(std::string_view prefix);

/// Null, logged once, when there is no such asset.
Ref<Asset> LoadAsset(std::string_view id);
template <class T>
Ref<T> Load(std::string_view id) {
    return std::dynamic_pointer_cast<T>(LoadAsset(id));
}
Template<> LoadTemplate(std::string_view id);

/// The id of the built-in resource that content publishes as `resource: <name>`; empty when there is none.
std::string ResourceId(std::string_view name);
/// Null, without a log line, when there is none.
template <class T>
Ref<T> LoadResource(std::string_view name) {
    const std::string id = ResourceId(name);
    return id.empty() ? nullptr : Load<T>(id);
}

/// Adds a document that did not come from a bundle: the baker's sources, or a test's fixture.
void AddDocument(const std::string& id, Node document);
/// The same from YAML text, without inheritance. False, logged, on a syntax error.
bool AddYaml(const std::string& id, const std::string& yaml);

/// Lets the baker watch loads: faults go to `onFault` in place of the log, and each reference to `onReference`.
struct Observer {
    std::function<void(const std::string& fault)> onFault;
    std::function<void(const std::string& fromId, const std::string& toId)> onReference;
};
void Observe(Observer observer);

}  // namespace Content
