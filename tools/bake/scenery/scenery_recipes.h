/// The recipes for stages and effects.
#pragma once

#include "bake/recipe.h"
#include "platform/render/bitmap.h"

namespace bake {

/// Reads a scenery::Description and gives the assets `model` and `picture` below its id.
void BakeScenery(Job& job);
/// The same description for a thing that moves, such as an arrow: the asset itself is the model, whole from every side.
void BakeProp(Job& job);
/// A texture of the white shapes that particles are tinted from: `shapes` lists their names, row by row.
void BakeParticleAtlas(Job& job);
/// A grey texture of noise that tiles: soft patches, streaks or bright ripples.
void BakeNoise(Job& job);

/// Emits a bitmap as the texture with that id; one that `repeats` wraps around at its edges.
void EmitTexture(Job& job, const std::string& id, const Bitmap& bitmap, bool repeats = false);

}  // namespace bake
