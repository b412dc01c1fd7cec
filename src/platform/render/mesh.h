/// Triangles in memory, static or bound to bones.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/content/asset.h"
#include "platform/math/vector.h"
#include "platform/render/bitmap.h"
#include "platform/render/gpu_slot.h"

/// An axis-aligned box.
struct Bounds {
    Vector3 min{0};
    Vector3 max{0};

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    void Include(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The box around the points; one of no size at `fallback` when there are none.
    static Bounds Around(const std::vector<Vector3>& points, Vector3 fallback);
    /// The box around this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;
};

struct MeshVertex {
    Vector3 position{0};
    Vector3 normal{0, 1, 0};
    Vector2 uv{0};
    /// Multiplies the material's colour. Colours are used as they are displayed, never converted to linear light.
    /// On a figure, alpha scales the outline's width.
    Color32 color{255, 255, 255, 255};
};

struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    /// They sum to 1.
    std::array<float, 4> weights{};
};

/// The part of a vertex that bones change.
struct PosedVertex {
    Vector3 position;
    Vector3 normal;
    /// The mean normal of all vertices in this place. Outlines grow along it, so that they do not tear at edges.
    Vector3 weldedNormal;
};

/// A run of indices that one material draws.
struct SubMesh {
    int firstIndex = 0;
    int indexCount = 0;
};

/// Fill it, then call Finish. Seen from the front a triangle runs clockwise, so that in this left-handed world
/// cross(b - a, c - a) points outwards.
class Mesh : public Asset {
public:
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    /// One for each vertex of a skinned mesh, else empty.
    std::vector<BoneWeights> boneWeights;
    /// For each bone, from the mesh's space to the bone's space in the bind pose.
    std::vector<Matrix4> bindPoses;

    /// Computes the bounds, and makes one sub-mesh of everything if there is none. False, leaving the mesh empty, when
    /// an index or a bone is out of range.
    bool Finish();
    const Bounds& LocalBounds() const { return bounds; }

    /// A box around the mesh when each bone is moved by its matrix.
    Bounds PosedBounds(const std::vector<Matrix4>& skinMatrices) const;
    /// Moves every vertex by its bones' matrices; without any it gives the mesh as it is.
    void Pose(const std::vector<Matrix4>& skinMatrices, std::vector<PosedVertex>& posed) const;

    mutable GpuSlot gpu;

private:
    bool IsSound() const;
    void MeasureBones();
    const std::vector<Vector3>& WeldedNormals() const;

    Bounds bounds;
    /// Around the vertices that each bone carries; nothing for a bone that carries none.
    std::vector<std::optional<Bounds>> boneBounds;
    mutable std::vector<Vector3> weldedNormals;
};
