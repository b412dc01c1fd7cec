/// The baker's editable triangle mesh, in the game's left-handed space.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/vector.h"

namespace bake {

/// The bones that carry a vertex. Weights sum to 1; unused slots are 0 in both arrays.
struct Skinning {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};

    static Skinning Rigid(int bone) { return {{bone, 0, 0, 0}}; }
    /// Blends two skinnings (`share` is clamped to 0..1) and keeps the four strongest bones.
    static Skinning Mix(const Skinning& from, const Skinning& to, float share);
};

struct Vertex {
    Vector3 position{0};
    Vector3 normal{0, 1, 0};
    Vector2 uv{0};
    /// sRGB, multiplied with the texture. Alpha scales the outline's width.
    Vector4 color{1};
    Skinning skinning{};
};

/// A triangle (a, b, c) is seen from the side that cross(b - a, c - a) points to.
/// The editing operations return the mesh, so that they chain.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }

    MeshData& Append(const MeshData& other);
    /// Moves positions and normals. A mirroring matrix keeps the triangles facing outwards.
    MeshData& Transform(const Matrix4& matrix);
    MeshData& Move(Vector3 offset);
    MeshData& Paint(Vector4 color);
    MeshData& SetUv(Vector2 uv);
    MeshData& Bind(const Skinning& skinning);
    /// Turns the mesh inside out.
    MeshData& Flip();
    /// Averages the normals of all triangles that meet in a point.
    MeshData& ShadeSmooth();
    /// Gives every triangle its own vertices and normal.
    MeshData& ShadeFlat();
};

/// The unit vector along `vector`, or `fallback` when it has no direction.
Vector3 UnitOr(Vector3 vector, Vector3 fallback);

}  // namespace bake
