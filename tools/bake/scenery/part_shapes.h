/// The bare shape of one part of a stage.
#pragma once

#include "bake/model/mesh_data.h"
#include "bake/scenery/description.h"
#include "platform/math/random.h"

namespace bake::scenery {

/// White but for its mottling; empty for a part that only holds others.
MeshData ShapeOf(const Part& part, Random& random);

}  // namespace bake::scenery
