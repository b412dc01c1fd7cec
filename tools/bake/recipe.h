/// Recipes turn a compact description (`recipe: Name` in a content file) into media files and assets.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/reader.h"

namespace bake {

class Sources;

/// One run of a recipe. Jobs run side by side on threads, so a recipe touches no global state and loads no asset.
/// A job's results are cached under its description, the inputs that it asked for and its recipe's code.
class Job {
public:
    Job(std::string id, Node source, const Sources& sources);

    /// The id of the description, such as "audio/ui/move".
    const std::string id;
    /// The description with inheritance applied, without the keys `recipe`, `name`, `bundle` and `resource`; the last
    /// three pass to the asset that is emitted under `id`.
    const Node source;
    /// Read the description through it (`Read(record, job.source, job.reader)`), and report faults to it.
    Reader reader;

    /// Another description, by an id or a "./relative" one, with inheritance applied. A null node, with a fault at
    /// `where`, when there is none.
    Node Input(std::string_view reference, const Node& where = {});
    /// A file under content/, or at an absolute path. Empty, with a fault, when it cannot be read.
    std::string InputFile(const std::string& path);
    /// The files in a folder under content/ with that extension (".csv"), as sorted paths for InputFile.
    std::vector<std::string> InputFolder(const std::string& folder, const std::string& extension);

    /// Adds a media file, such as id + ".png", and gives the value for a MediaAsset's `file`.
    std::string WriteMedia(const std::string& file, std::string bytes);
    /// Adds an asset of that type under `id` or an id below it. `fields` is what its document would hold.
    void Emit(const std::string& assetId, const std::string& type, Node fields);

    struct Results {
        std::map<std::string, std::string> media;
        std::map<std::string, Node> documents;
        /// The digest of each input, by the key that Sources::Digest takes.
        std::map<std::string, std::string> inputs;
    };
    Results results;

private:
    const Sources& sources;
};

struct Recipe {
    std::string_view name;
    void (*run)(Job& job);
    /// The folders under tools/bake whose code shapes the results, blank-separated. A change there bakes them anew.
    std::string_view codeFolders;
};

/// The table in recipes.cpp.
const Recipe* FindRecipe(std::string_view name);

}  // namespace bake
