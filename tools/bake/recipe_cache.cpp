/*
 * Stores each job in two steps, because its inputs are known only once it has run. One file, named
 * by the recipe, description and code, lists the keys of the inputs; a second, named by their
 * digests as well, holds the results. A lookup reads the list, digests those inputs as they are
 * now and looks for results under the new name.
 */
#include "bake/recipe_cache.h"

#include <fmt/core.h>

#include <utility>

#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "platform/content/library.h"

namespace bake {
namespace {

std::string ResultsPath(const std::string& inputsPath, const std::map<std::string, std::string>& inputs) {
    std::string digests;
    // The map is sorted by key, so the same inputs give the same name in whatever order the recipe
    // asked for them.
    for (const auto& [key, digest] : inputs) digests += key + digest;
    return inputsPath + "-" + DigestOf(digests);
}

}  // namespace

RecipeCache::RecipeCache(std::string cacheFolder, const std::string& codeFolder, const Sources& allSources)
    : folder(std::move(cacheFolder)), sources(allSources) {
    // The code is digested once, here; later changes to it go unseen by this object. A file that
    // cannot be read counts as empty.
    for (const std::string& path : ListFiles(codeFolder)) {
        codeDigests[path] = DigestOf(Files::Read(fmt::format("{}/{}", codeFolder, path)).value_or(""));
    }
}

std::string RecipeCache::PathOf(const Recipe& recipe, const Job& job) const {
    std::string identity = fmt::format("{} {} {}", recipe.name, job.id, job.source.Encode());
    for (const std::string& codeFolder : Split(recipe.codeFolders, ' ')) {
        for (const auto& [path, digest] : codeDigests) {
            // The slash keeps a folder from matching others that merely begin with its name, as
            // "text" would match "texture/".
            if (path.starts_with(codeFolder + "/")) identity += digest;
        }
    }
    return folder + "/" + DigestOf(identity);
}

std::optional<Job::Results> RecipeCache::Find(const Recipe& recipe, const Job& job) const {
    if (folder.empty()) return std::nullopt;
    const std::string path = PathOf(recipe, job);
    const std::optional<Node> inputKeys = ReadPackage(path);
    if (!inputKeys) return std::nullopt;

    Job::Results results;
    // A changed input leads to another path, where nothing is found unless a job was stored with
    // that very state.
    for (const Node& key : inputKeys->items) results.inputs[key.text] = sources.Digest(key.text);
    std::optional<Node> stored = ReadPackage(ResultsPath(path, results.inputs));
    if (!stored) return std::nullopt;
    for (Node& file : stored->Take("media").items) results.media[file.key] = std::move(file.text);
    for (Node& document : stored->Take("documents").items) {
        const std::string id = std::exchange(document.key, {});
        results.documents[id] = std::move(document);
    }
    return results;
}

void RecipeCache::Store(const Recipe& recipe, const Job& job) const {
    if (folder.empty()) return;
    Node inputKeys = Node::List();
    Node media;
    Node documents;
    for (const auto& input : job.results.inputs) inputKeys.Append(Node::Scalar(input.first));
    for (const auto& [file, bytes] : job.results.media) media.Set(file, bytes);
    for (const auto& [id, document] : job.results.documents) documents.Set(id, document);
    Node stored;
    stored.Set("media", std::move(media));
    stored.Set("documents", std::move(documents));

    const std::string path = PathOf(recipe, job);
    // The results go first, so that another bake sharing the folder does not meet a new list
    // before the results it leads to. Results for other states of the inputs keep their own files.
    Files::Replace(ResultsPath(path, job.results.inputs), stored.Encode());
    Files::Replace(path, inputKeys.Encode());
}

}  // namespace bake
