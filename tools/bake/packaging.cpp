/*
 * Decides which package each document belongs to, encodes the packages and brings the output
 * folder in line with them. Needs walks the references from every document that has a `bundle` or
 * `resource` and records the packages that reach each asset. Pack then sorts the documents by that
 * record. WriteChanged and RemoveOthers work from the resulting paths, which are relative to the
 * folder.
 */
#include "bake/packaging.h"

#include <filesystem>

#include "bake/sources.h"
#include "platform/base/files.h"
#include "platform/content/package.h"

namespace bake {
namespace {

/// The packages that need each asset; the built-in one has the empty name.
class Needs {
public:
    Needs(const Documents& documents, const References& references) : documents(documents), references(references) {
        for (const auto& [id, document] : documents) {
            // These are the starting points. One with only a `resource` spreads the empty name,
            // which holds what it needs in the built-in package.
            if (document.Find("bundle") || document.Find("resource")) Spread(id, document["bundle"].text);
        }
    }

    // An asset reached from "arena" alone lives there. One reached from "arena" and "menu", or
    // from nowhere, gets the empty name.
    std::string HomeOf(const std::string& id) const {
        const auto found = packages.find(id);
        return found != packages.end() && found->second.size() == 1 ? *found->second.begin() : "";
    }

private:
    void Spread(const std::string& id, const std::string& package) {
        const auto targets = references.find(id);
        // An asset already marked for this package ends the walk, which also stops references that
        // run in a circle.
        if (!packages[id].insert(package).second || targets == references.end()) return;
        for (const std::string& target : targets->second) {
            const auto document = documents.find(target);
            // A target with its own `bundle` is left out, as it starts a walk under its own name.
            if (document != documents.end() && !document->second.Find("bundle")) Spread(target, package);
        }
    }

    const Documents& documents;
    const References& references;
    std::map<std::string, std::set<std::string>> packages;
};

Node& Section(Node& package, std::string_view key) {
    Node* section = package.Find(key);
    return section ? *section : package.Set(key, Node());
}

}  // namespace

FileSet Pack(const Documents& documents, const References& references) {
    const Needs needs(documents, references);
    std::map<std::string, Node> packages;
    // Made up front, so there is a built-in file even without documents. The reference stays valid
    // while bundles are added, since a std::map does not move its elements.
    Node& builtIn = packages[""];
    for (const auto& [id, original] : documents) {
        Node document = original;
        const std::string home = needs.HomeOf(id);
        if (!home.empty()) Section(builtIn, "homes").Set(id, home);
        if (const Node name = document.Take("resource"); name.IsScalar())
            Section(builtIn, "resources").Set(name.text, id);
        // Other walks do not enter a document with a `bundle`, so `home` is the bundle it names
        // itself.
        if (document.Take("bundle").IsScalar()) Section(packages[home], "main").Append(Node::Scalar(id));
        Section(packages[home], "documents").Set(id, std::move(document));
    }

    FileSet files;
    for (const auto& [name, package] : packages) {
        files[name.empty() ? std::string(Package::BuiltInFile) : name + std::string(Package::BundleExtension)] =
            package.Encode();
    }
    return files;
}

bool WriteChanged(const std::string& folder, const FileSet& files) {
    const std::filesystem::path root = folder;
    bool written = true;
    for (const auto& [path, bytes] : files) {
        // Replace stands before `written`, so one failure does not keep the remaining files from
        // being written.
        if (Files::Read(root / path) != bytes) written = Files::Replace(root / path, bytes) && written;
    }
    return written;
}

void RemoveOthers(const std::string& folder, const FileSet& files) {
    const std::filesystem::path root = folder;
    for (const std::string& path : ListFiles(folder)) {
        // Other files in the folder are left alone. One that cannot be removed is passed over
        // without an error.
        const bool isOurs = path.starts_with(Package::MediaFolder) || path.ends_with(Package::BundleExtension);
        std::error_code ignored;
        if (isOurs && !files.contains(path)) std::filesystem::remove(root / path, ignored);
    }
}

}  // namespace bake
