/// The authored files under content/, parsed once. Safe to read from many threads.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/content/node.h"

namespace bake {

using Faults = std::vector<std::string>;

class Sources {
public:
    /// Syntax errors go to `faults`.
    Sources(std::string folder, Faults& faults);

    /// Every document as it is written, by id.
    const std::map<std::string, Node>& Documents() const { return documents; }
    /// Every file, as a sorted path below the folder.
    const std::vector<std::string>& Paths() const { return paths; }

    /// A file below the folder, or at an absolute path.
    std::optional<std::string> ReadFile(const std::string& path) const;
    std::vector<std::string> ListFolder(const std::string& subfolder, const std::string& extension) const;

    /// What an input now holds, by a key of the form "document:id", "file:path" or "folder:path:extension".
    std::string Digest(const std::string& key) const;

private:
    void AddFile(const std::string& path, Faults& faults);
    void AddDocument(const std::string& id, Node document, Faults& faults);

    std::string folder;
    std::vector<std::string> paths;
    std::map<std::string, Node> documents;
};

std::string DigestOf(std::string_view bytes);
/// Every file below a folder, as sorted relative paths.
std::vector<std::string> ListFiles(const std::string& folder);

}  // namespace bake
