/*
 * Gives the rest of the program its functions for opening, finding and loading content, with the
 * shared Library holding the state. Open reads the built-in package and fills the Library with
 * documents, resource names and the bundle that holds each remaining id. Loads then go through
 * LoadAsset to Library::Load, which reads bundles as needed. AddDocument and AddYaml put documents
 * in directly, without a package.
 */
#include "platform/content/content.h"

#include <filesystem>

#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/content/library.h"
#include "platform/content/package.h"

std::string MediaAsset::FilePath() const {
    return fmt::format("{}/{}/{}", Application::contentFolder, Package::MediaFolder, file);
}

namespace Content {

std::string DefaultFolder() {
    std::error_code ignored;
    // For a program at /opt/x/bin/app, the folders tried are /opt/x/bin/content and then
    // /opt/x/share/kordo. The first is also the answer when neither exists, and Open then fails on
    // it.
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    const std::string installed = programFolder.parent_path() / "share/kordo";
    const std::string built = programFolder / "content";
    return !Files::Exists(built) && Files::Exists(installed) ? installed : built;
}

bool Open(const std::string& folder) {
    std::optional<Node> builtIn = ReadPackage(fmt::format("{}/{}", folder, Package::BuiltInFile));
    if (!builtIn) return false;
    // Set only after the package is read, so a failed Open leaves the earlier folder in use. Later
    // bundle and media paths start from it.
    Application::contentFolder = folder;

    Library& library = Library::Instance();
    library.AddPackage(*builtIn);
    for (const Node& resource : (*builtIn)["resources"].items) library.resources[resource.key] = resource.text;
    // try_emplace leaves existing entries alone, so a document that the built-in package has just
    // supplied is not sent to a bundle.
    for (const Node& home : (*builtIn)["homes"].items)
        library.entries.try_emplace(home.key, Library::Entry{.home = home.text});
    return true;
}

// True also for an id whose bundle is not read yet; loading it may still fail.
bool Exists(std::string_view id) { return Library::Instance().entries.contains(id); }

std::vector<std::string> List(std::string_view prefix) {
    const auto& entries = Library::Instance().entries;
    std::vector<std::string> ids;
    // The map is sorted, so ids with the same prefix lie side by side and the first that differs
    // ends the search.
    for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix);
         ++entry) {
        ids.push_back(entry->first);
    }
    return ids;
}

Ref<Asset> LoadAsset(std::string_view id) {
    Ref<Asset> asset = Library::Instance().Load(id);
    if (!asset) Log::ErrorOnce("The asset \"{}\" cannot be loaded.", id);
    return asset;
}

Template<> LoadTemplate(std::string_view id) {
    // Null also for an asset of another type, as the cast in Load fails.
    const Ref<TemplateAsset> asset = Load<TemplateAsset>(id);
    return asset ? asset->root : nullptr;
}

std::string ResourceId(std::string_view name) {
    const auto& resources = Library::Instance().resources;
    const auto found = resources.find(name);
    return found == resources.end() ? "" : found->second;
}

void AddDocument(const std::string& id, Node document) {
    Library& library = Library::Instance();
    // Both keys are taken out here, so the reader does not meet them among the asset's own fields.
    if (const Node resource = document.Take("resource"); resource.IsScalar()) library.resources[resource.text] = id;
    document.Take("bundle");
    // Replaces the whole entry, even a loaded one: the next load reads the new document, while
    // holders of the old asset keep it.
    library.entries[id] = {.document = std::move(document)};
}

bool AddYaml(const std::string& id, const std::string& yaml) {
    std::string error;
    std::optional<Node> document = ParseYaml(yaml, id, error);
    if (!document) {
        Log::Error("{}", error);
        return false;
    }
    AddDocument(id, std::move(*document));
    return true;
}

// Replaces the earlier observer. An empty one sends faults back to the log.
void Observe(Observer observer) { Library::Instance().observer = std::move(observer); }

}  // namespace Content
