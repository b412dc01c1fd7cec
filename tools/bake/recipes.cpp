#include "bake/recipe.h"

namespace bake {
namespace {

constexpr Recipe Recipes[] = {
    {"Sound", nullptr, "sound"},
};

}  // namespace

const Recipe* FindRecipe(std::string_view name) {
    for (const Recipe& recipe : Recipes) {
        if (recipe.name == name) return &recipe;
    }
    return nullptr;
}

}  // namespace bake
