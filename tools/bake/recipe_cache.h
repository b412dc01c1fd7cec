/// Keeps what recipes made, under everything that shaped it. Several bakes may share the folder.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "bake/recipe.h"
#include "bake/sources.h"

namespace bake {

class RecipeCache {
public:
    /// With no folder nothing is kept. `codeFolder` is tools/bake.
    RecipeCache(std::string folder, const std::string& codeFolder, const Sources& sources);

    std::optional<Job::Results> Find(const Recipe& recipe, const Job& job) const;
    void Store(const Recipe& recipe, const Job& job) const;

private:
    /// Names the job's list of inputs. Its results lie under that name and the inputs' digests.
    std::string PathOf(const Recipe& recipe, const Job& job) const;

    std::string folder;
    const Sources& sources;
    /// By path below the code folder.
    std::map<std::string, std::string> codeDigests;
};

}  // namespace bake
