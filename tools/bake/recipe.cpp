/*
 * Gives a recipe its inputs and gathers its output in memory. Each input leaves a digest in
 * `results.inputs` under a key that starts with its kind, so that a cache can later ask whether it
 * has changed.
 */
#include "bake/recipe.h"

#include <fmt/core.h>

#include "bake/inheritance.h"

namespace bake {

// `reader` is built from the member `id`, as `jobId` has been moved from by then. This relies on
// `id` being declared before `reader`.
Job::Job(std::string jobId, Node description, const Sources& allSources)
    : id(std::move(jobId)), source(std::move(description)), reader(id), sources(allSources) {}

Node Job::Input(std::string_view reference, const Node& where) {
    const std::string inputId = reader.ResolveId(reference);
    Node input = Resolve(sources, inputId, reader);
    if (input.IsNull()) reader.Fail(where, fmt::format("there is no document \"{}\"", inputId));
    // Taken before the keys below are removed, so a change to one of those changes the digest too.
    results.inputs["document:" + inputId] = DigestOf(input.Encode());
    for (const char* bakersKey : {"recipe", "abstract", "bundle", "resource"}) input.Take(bakersKey);
    return input;
}

std::string Job::InputFile(const std::string& path) {
    const std::optional<std::string> bytes = sources.ReadFile(path);
    if (!bytes) reader.Fail(source, "cannot read " + path);
    results.inputs["file:" + path] = DigestOf(bytes.value_or(""));
    return bytes.value_or("");
}

std::vector<std::string> Job::InputFolder(const std::string& folder, const std::string& extension) {
    const std::string key = fmt::format("folder:{}:{}", folder, extension);
    // The listing is an input in itself: the digest goes under folder and extension, apart from
    // those of the files that the recipe then reads.
    results.inputs[key] = sources.Digest(key);
    return sources.ListFolder(folder, extension);
}

std::string Job::WriteMedia(const std::string& file, std::string bytes) {
    results.media[file] = std::move(bytes);
    return file;
}

void Job::Emit(const std::string& assetId, const std::string& type, Node fields) {
    // Replaces an "asset" that `fields` may bring along. A second call with the same id replaces
    // the first document.
    fields.Set("asset", type);
    results.documents[assetId] = std::move(fields);
}

}  // namespace bake
