/*
 * Bakes the source documents into packages and media, and collects faults instead of stopping at
 * the first. Documents are resolved and cooked on several threads, each into an outcome of its
 * own; a single thread then gathers these into the shared documents, media and faults. Raw media
 * files are laid over the result and the media is written. Only then are the documents loaded as a
 * check, which yields the references that packing needs.
 */
#include "bake/baker.h"

#include <fmt/core.h>

#include <atomic>
#include <deque>
#include <thread>

#include "bake/inheritance.h"
#include "bake/packaging.h"
#include "bake/recipe_cache.h"
#include "bake/sound/sound_file.h"
#include "platform/base/application.h"
#include "platform/content/content.h"
#include "platform/content/package.h"

namespace bake {
namespace {

/// Calls `work(i)` for each i below `count`, on all cores.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    // The counter gives each index to one thread only. It is declared before `threads` and so
    // outlives them: the threads are joined as the vector is destroyed, which also means that the
    // call returns only once the work is done.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        threads.emplace_back([&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

class Baker {
public:
    explicit Baker(const Folders& folders)
        : folders(folders), sources(folders.source, faults), cache(folders.cache, folders.code, sources) {}

    Faults Run() {
        MakeDocuments();
        AddRawMedia();
        // Checking may open media, so those are written first.
        Application::contentFolder = folders.output;
        bool written = WriteChanged(folders.output, media);
        FileSet packages = Pack(documents, Check());
        // The call stands before `written`, so that the packages are written even when the media
        // could not be.
        written = WriteChanged(folders.output, packages) && written;
        if (!written) faults.push_back("Cannot write to " + folders.output);
        packages.merge(media);
        RemoveOthers(folders.output, packages);
        return WithoutRepeats(faults);
    }

private:
    struct Outcome {
        Job::Results results;
        Faults faults;
    };

    void MakeDocuments() {
        std::vector<std::string> ids;
        for (const auto& [id, document] : sources.Documents()) {
            if (document["abstract"].text != "true") ids.push_back(id);
        }
        // Sized up front, so that each thread fills a slot of its own without a lock. The slots
        // are then gathered in the order of `ids`, so which of two documents gets a disputed id
        // does not hang on which thread ends first.
        std::vector<Outcome> outcomes(ids.size());
        InParallel(ids.size(), [&](std::size_t i) { outcomes[i] = Make(ids[i]); });

        for (Outcome& outcome : outcomes) {
            faults.insert(faults.end(), outcome.faults.begin(), outcome.faults.end());
            for (auto& [file, bytes] : outcome.results.media) AddMedia(file, std::move(bytes));
            for (auto& [id, document] : outcome.results.documents) {
                if (!documents.emplace(id, std::move(document)).second) faults.push_back(id + ": the id is taken");
            }
        }
    }

    Outcome Make(const std::string& id) const {
        Reader reader(id);
        Node document = Resolve(sources, id, reader);
        document.Take("abstract");
        // A document with neither field makes nothing; it is resolved only for its faults.
        const bool isBase = !document.Find("recipe") && !document.Find("asset");
        // A base with parameters is checked through those that extend it, with their arguments.
        if (isBase && sources.Documents().at(id).Find("params")) return {};
        Outcome outcome{.faults = reader.Faults()};
        if (document.Find("recipe")) {
            Cook(id, std::move(document), outcome);
        } else if (document.Find("asset")) {
            outcome.results.documents[id] = std::move(document);
        }
        return outcome;
    }

    void Cook(const std::string& id, Node description, Outcome& outcome) const {
        const Node recipeName = description.Take("recipe");
        // Kept out of the description that the recipe gets, and set below on the document that
        // bears the job's own id.
        const Node labels[] = {description.Take("name"), description.Take("bundle"), description.Take("resource")};
        Job job(id, std::move(description), sources);
        if (const Recipe* recipe = FindRecipe(recipeName.text); !recipe) {
            job.reader.Fail(recipeName, fmt::format("unknown recipe \"{}\"", recipeName.text));
        } else if (std::optional<Job::Results> cached = cache.Find(*recipe, job)) {
            job.results = std::move(*cached);
        } else {
            recipe->run(job);
            // A cached result skips the recipe, so storing one with faults would silence them in
            // the next bake.
            if (job.reader.Faults().empty()) cache.Store(*recipe, job);
        }

        outcome.results = std::move(job.results);
        outcome.faults.insert(outcome.faults.end(), job.reader.Faults().begin(), job.reader.Faults().end());
        const auto main = outcome.results.documents.find(id);
        for (const Node& label : labels) {
            if (!label.IsNull() && main != outcome.results.documents.end()) main->second.Set(label.key, label);
        }
    }

    void AddMedia(const std::string& file, std::string bytes) {
        media[fmt::format("{}/{}", Package::MediaFolder, file)] = std::move(bytes);
    }

    /// A file from a paint, sound or modelling program takes the place of the baked one, which keeps its other fields.
    void AddRawMedia() {
        const std::map<std::string, std::string> types = {
            {".png", "Texture"}, {".glb", "Model"}, {".wav", "AudioClip"}, {".ogg", "AudioClip"}};
        for (const std::string& path : sources.Paths()) {
            // For "ui/bell.wav" the dot is at 7, so the type is looked up by ".wav" and the id is
            // "ui/bell". Without a dot, `rfind` gives npos, which `min` turns into the path's
            // size; the empty rest then matches no type.
            const std::size_t dot = std::min(path.rfind('.'), path.size());
            const auto type = types.find(path.substr(dot));
            if (type == types.end()) continue;
            std::string bytes = sources.ReadFile(path).value_or("");
            Node& document = documents[path.substr(0, dot)];
            document.Set("asset", type->second);
            document.Set("file", path);
            if (type->second == "AudioClip") document.Set("length", fmt::format("{}", SoundFileSeconds(bytes)));
            AddMedia(path, std::move(bytes));
        }
    }

    /// Loads every asset as the game would.
    References Check() {
        References references;
        Content::Observe(
            {[this](const std::string& fault) { faults.push_back(fault); },
             [&references](const std::string& from, const std::string& to) { references[from].insert(to); }});
        // The documents are all added before the first is loaded, since an asset may refer to one
        // that comes later.
        for (const auto& [id, document] : documents) Content::AddDocument(id, document);
        for (const auto& document : documents) Content::LoadAsset(document.first);
        // The observers hold a reference to the local `references`, so they must be gone before
        // the return.
        Content::Observe({});
        return references;
    }

    /// A fault in a base shows in every asset that extends it.
    static Faults WithoutRepeats(Faults all) {
        std::set<std::string> seen;
        // The first of equal faults stays, and the order is kept. The set is captured by reference
        // because the algorithm may copy its predicate.
        std::erase_if(all, [&seen](const std::string& fault) { return !seen.insert(fault).second; });
        return all;
    }

    const Folders& folders;
    // Must stay above `sources`, which is built with it, as `cache` is built with `sources`:
    // members are made in the order of their declaration.
    Faults faults;
    const Sources sources;
    const RecipeCache cache;
    Documents documents;
    FileSet media;
};

}  // namespace

Faults Bake(const Folders& folders) { return Baker(folders).Run(); }

}  // namespace bake
