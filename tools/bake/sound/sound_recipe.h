/// The recipe "Sound": a score of patches and notes becomes an AudioClip. An effect is a score of one note.
#pragma once

#include "bake/recipe.h"

namespace bake {

void BakeSound(Job& job);

}  // namespace bake
