/*
 * Ties the recipe names used in content files to the functions that run them.
 */
#include "bake/figure/figure_recipes.h"
#include "bake/moves/move_list_picture.h"
#include "bake/moves/move_list_recipe.h"
#include "bake/picture/picture.h"
#include "bake/recipe.h"
#include "bake/scenery/scenery_recipes.h"
#include "bake/sound/sound_recipe.h"
#include "bake/text/text_table.h"

namespace bake {
namespace {

// The last column must name each folder whose code shapes the result, since the cache digests no
// others. A change in "picture" thus bakes MoveListPicture anew but leaves MoveList alone.
constexpr Recipe Recipes[] = {
    {"Picture", BakePicture, "picture"},
    {"FontFace", BakeFontFace, "picture"},
    {"Figure", BakeFigure, "figure model"},
    {"FigureClips", BakeFigureClips, "figure model"},
    {"FigurePictures", BakeFigurePictures, "figure model"},
    {"Scenery", BakeScenery, "scenery model"},
    {"Prop", BakeProp, "scenery model"},
    {"ParticleAtlas", BakeParticleAtlas, "scenery"},
    {"Noise", BakeNoise, "scenery"},
    {"MoveList", BakeMoveList, "moves"},
    {"MoveListPicture", BakeMoveListPicture, "moves picture"},
    {"TextTable", BakeTextTable, "text"},
    {"Sound", BakeSound, "sound"},
};

}  // namespace

// The match is exact, including case. The pointer leads into the constant table, so it stays
// valid; an unknown name gives null.
const Recipe* FindRecipe(std::string_view name) {
    for (const Recipe& recipe : Recipes) {
        if (recipe.name == name) return &recipe;
    }
    return nullptr;
}

}  // namespace bake
