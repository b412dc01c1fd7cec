/// Writes binary glTF 2.0. Everything is given in the game's left-handed space and converted on the way out.
#pragma once

#include <string>
#include <vector>

#include "bake/model/mesh_data.h"

namespace bake {

struct GlbMaterial {
    std::string name{};
    Vector4 color{1};
    /// The picture's file, relative to the model's; empty for none.
    std::string texture{};
    bool unlit = false;
};

struct GlbNode {
    std::string name{};
    /// An earlier node, or -1 at the top.
    int parent = -1;
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
    /// Empty for a bone or a group.
    MeshData mesh{};
    int material = -1;
    /// The mesh's skinning refers to `GlbDocument::joints`.
    bool skinned = false;
    /// The node's object starts switched off.
    bool hidden = false;
};

struct GlbJoint {
    int node = 0;
    Matrix4 inverseBindPose{1};
};

/// One node's motion, one entry per frame. A list of one entry holds still; an empty one is not animated.
struct GlbTrack {
    int node = 0;
    std::vector<Vector3> positions{};
    std::vector<Quaternion> rotations{};
    std::vector<Vector3> scales{};
};

struct GlbAnimation {
    std::string name{};
    float framesPerSecond = 60;
    std::vector<GlbTrack> tracks{};
};

struct GlbDocument {
    std::vector<GlbNode> nodes;
    std::vector<GlbMaterial> materials;
    std::vector<GlbJoint> joints;
    std::vector<GlbAnimation> animations;
};

/// The bytes of the .glb file.
std::string WriteGlb(const GlbDocument& document);

}  // namespace bake
