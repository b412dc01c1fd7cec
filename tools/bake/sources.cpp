/*
 * Loads the YAML files below a folder into documents by id, and gives digests that show when an
 * input has changed. The constructor lists the paths and parses the files; the other public
 * methods only read. File contents are not kept, so ReadFile sees the disk as it is at the call,
 * while folder listings stay as they were at the start.
 */
#include "bake/sources.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "bake/inheritance.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"

namespace bake {

constexpr std::string_view YamlExtension = ".yaml";

std::string DigestOf(std::string_view bytes) { return fmt::format("{:016x}", HashBytes(bytes)); }

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder));
    }
    // The file system promises no order, yet the digest of a folder and the winner between two
    // equal ids depend on it.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// `paths` is made from the member `folder`, which must stay declared before it.
Sources::Sources(std::string sourceFolder, Faults& faults) : folder(std::move(sourceFolder)), paths(ListFiles(folder)) {
    for (const std::string& path : paths) {
        if (path.ends_with(YamlExtension)) AddFile(path, faults);
    }
}

void Sources::AddFile(const std::string& path, Faults& faults) {
    std::string error;
    std::optional<Node> file = ParseYaml(ReadFile(path).value_or(""), "content/" + path, error);
    if (!file) return faults.push_back(error);

    const std::string id = path.substr(0, path.size() - YamlExtension.size());
    Node members = file->Take("assets");
    if (members.IsNull()) return AddDocument(id, std::move(*file), faults);
    for (Node& member : members.items) {
        // What the file holds beside `assets` is shared by its members; a member's own value wins.
        for (const Node& shared : file->items) {
            if (!member.Find(shared.key)) member.Set(shared.key, shared);
        }
        // The id is made while the key is still there, as the next line moves the member away.
        // Member "b" of "a/file.yaml" becomes "a/file/b".
        const std::string memberId = id + "/" + member.key;
        AddDocument(memberId, std::move(member), faults);
    }
}

void Sources::AddDocument(const std::string& id, Node document, Faults& faults) {
    document.key.clear();
    if (documents.contains(id))
        faults.push_back(fmt::format("{}:{}: the id {} is taken", document.file, document.line, id));
    // For a taken id, emplace leaves the first document in place.
    documents.emplace(id, std::move(document));
}

std::optional<std::string> Sources::ReadFile(const std::string& path) const {
    return Files::Read(std::filesystem::path(folder) / path);
}

std::vector<std::string> Sources::ListFolder(const std::string& subfolder, const std::string& extension) const {
    // The slash keeps the folder "ui" from matching "ui2/a.yaml".
    const std::string prefix = subfolder.ends_with('/') ? subfolder : subfolder + "/";
    std::vector<std::string> found;
    for (const std::string& path : paths) {
        if (path.starts_with(prefix) && path.ends_with(extension)) found.push_back(path);
    }
    return found;
}

std::string Sources::Digest(const std::string& key) const {
    const std::string subject = key.substr(key.find(':') + 1);
    if (key.starts_with("file:")) return DigestOf(ReadFile(subject).value_or(""));
    if (key.starts_with("folder:")) {
        const std::size_t colon = subject.rfind(':');
        // Only the names are hashed, so this changes when a file is added, removed or renamed, not
        // when one is edited.
        return DigestOf(Join(ListFolder(subject.substr(0, colon), subject.substr(colon + 1)), "\n"));
    }
    Reader ignored(subject);
    return DigestOf(Resolve(*this, subject, ignored).Encode());
}

}  // namespace bake
