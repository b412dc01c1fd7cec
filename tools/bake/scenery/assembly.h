/// Puts a stage's parts together, paints them and bakes its light into them.
#pragma once

#include <set>

#include "bake/model/mesh_data.h"
#include "bake/scenery/description.h"

namespace bake::scenery {

/// One group, in the world. In `solid`, alpha is 0 where it shines by itself and u is the reach of the wind.
struct GroupMeshes {
    MeshData solid;
    MeshData glow;
};

struct Assembly {
    std::map<std::string, GroupMeshes> groups;
    std::set<std::string> faults;
};

Assembly Assemble(const Description& description);

}  // namespace bake::scenery
