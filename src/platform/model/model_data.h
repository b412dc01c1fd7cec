/// What a model file holds, in the game's left-handed space.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/motion.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

struct ModelNode {
    std::string name;
    /// An earlier node, or -1 at the top.
    int parent = -1;
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
    /// Its object starts switched off.
    bool hidden = false;
    Ref<Mesh> mesh;
    /// One for each sub-mesh.
    std::vector<Ref<Material>> materials;
    /// The node of each bind pose of a skinned mesh.
    std::vector<int> bones;
};

struct ModelData {
    std::vector<ModelNode> nodes;
    std::vector<Motion> motions;
};

/// Reads a binary glTF file; pictures that it names are looked for in `mediaFolder`, below the media. A damaged file
/// gives nothing and sets `error`.
std::optional<ModelData> ReadGlb(std::string_view bytes, const std::string& mediaFolder, std::string& error);
