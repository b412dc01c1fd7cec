/*
 * Checks and measures a mesh, then poses it for drawing. Finish comes after any change to the
 * geometry: it empties an unsound mesh, measures its bounds and drops what was derived from the
 * old data. Later steps index vertices and bones without checks of their own and rely on that.
 * Welded normals are worked out on first use and kept.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <map>

#include "platform/base/lists.h"

namespace {

/// Vertices nearer to each other than one over this count as one place.
constexpr float WeldCellsPerUnit = 2048;

void Include(std::optional<Bounds>& bounds, Vector3 point) {
    // The box starts at its first point and not at the origin, which would otherwise always be
    // inside it.
    if (!bounds) bounds = Bounds{point, point};
    bounds->Include(point);
}

Matrix4 BlendBones(const BoneWeights& binding, const std::vector<Matrix4>& skinMatrices) {
    // The first slot starts the sum even at weight zero. Weights are used as they are, so they
    // should add up to 1.
    Matrix4 blend = skinMatrices[binding.bones[0]] * binding.weights[0];
    for (std::size_t slot = 1; slot < binding.bones.size(); ++slot) {
        if (binding.weights[slot] > 0) blend += skinMatrices[binding.bones[slot]] * binding.weights[slot];
    }
    return blend;
}

}  // namespace

Bounds Bounds::Around(const std::vector<Vector3>& points, Vector3 fallback) {
    std::optional<Bounds> bounds;
    for (const Vector3& point : points) ::Include(bounds, point);
    return bounds.value_or(Bounds{fallback, fallback});
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 center(matrix * Vector4(Center(), 1));
    const Vector3 half = Size() * 0.5f;
    Vector3 reach(0);
    // Absolute values let each axis of the box add to the reach whichever way it points. A box of
    // half size 1 turned by 45 degrees about z reaches 0.707 + 0.707 = 1.414 along x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

bool Mesh::Finish() {
    const bool isSound = IsSound();
    if (!isSound) {
        vertices.clear();
        indices.clear();
        subMeshes.clear();
        boneWeights.clear();
    }
    // A mesh without runs, an emptied one included, gets a single run over all its indices.
    if (subMeshes.empty()) subMeshes.push_back({0, Count(indices)});

    std::optional<Bounds> all;
    for (const MeshVertex& vertex : vertices) Include(all, vertex.position);
    bounds = all.value_or(Bounds());
    MeasureBones();
    weldedNormals.clear();
    // The device's copy is made anew at the next drawing.
    gpu.object.reset();
    return isSound;
}

bool Mesh::IsSound() const {
    const auto isVertex = [&](std::uint32_t index) { return index < vertices.size(); };
    const auto isRun = [&](const SubMesh& run) {
        // Subtracting avoids the overflow that adding two large numbers from content could cause.
        return run.firstIndex >= 0 && run.indexCount >= 0 && run.indexCount <= Count(indices) - run.firstIndex;
    };
    const auto namesBones = [&](const BoneWeights& binding) {
        // Bones of zero weight must exist too, as BlendBones reads the first slot whatever its
        // weight.
        return *std::max_element(binding.bones.begin(), binding.bones.end()) < bindPoses.size();
    };
    return (boneWeights.empty() || boneWeights.size() == vertices.size()) &&
           std::all_of(indices.begin(), indices.end(), isVertex) &&
           std::all_of(subMeshes.begin(), subMeshes.end(), isRun) &&
           std::all_of(boneWeights.begin(), boneWeights.end(), namesBones);
}

void Mesh::MeasureBones() {
    boneBounds.assign(bindPoses.size(), std::nullopt);
    for (std::size_t i = 0; i < boneWeights.size(); ++i) {
        const BoneWeights& binding = boneWeights[i];
        for (std::size_t slot = 0; slot < binding.bones.size(); ++slot) {
            if (binding.weights[slot] > 0) Include(boneBounds[binding.bones[slot]], vertices[i].position);
        }
    }
}

const std::vector<Vector3>& Mesh::WeldedNormals() const {
    // Only the count is compared, so vertices moved in place need Finish to clear the old normals.
    if (weldedNormals.size() == vertices.size()) return weldedNormals;
    using Cell = std::array<int, 3>;
    const auto cellOf = [](const MeshVertex& vertex) {
        // At x, 0.5 and 0.5001 scale to 1024 and 1024.2 and share cell 1024.
        const Vector3 scaled = vertex.position * WeldCellsPerUnit;
        return Cell{Math::RoundToInt(scaled.x), Math::RoundToInt(scaled.y), Math::RoundToInt(scaled.z)};
    };
    std::map<Cell, Vector3> sums;
    for (const MeshVertex& vertex : vertices) sums[cellOf(vertex)] += vertex.normal;
    weldedNormals.clear();
    for (const MeshVertex& vertex : vertices) weldedNormals.push_back(Math::Normalized(sums[cellOf(vertex)]));
    return weldedNormals;
}

// A vertex blended with weights that add up to 1 lies between the places where its bones alone
// would put it, so the box around all moved bone boxes holds it. This is cheaper than posing each
// vertex, but can be larger than needed. Without measured bones the rest bounds serve.
Bounds Mesh::PosedBounds(const std::vector<Matrix4>& skinMatrices) const {
    std::optional<Bounds> all;
    for (std::size_t bone = 0; bone < std::min(boneBounds.size(), skinMatrices.size()); ++bone) {
        if (!boneBounds[bone]) continue;
        const Bounds moved = boneBounds[bone]->Transformed(skinMatrices[bone]);
        Include(all, moved.min);
        Include(all, moved.max);
    }
    return all.value_or(bounds);
}

void Mesh::Pose(const std::vector<Matrix4>& skinMatrices, std::vector<PosedVertex>& posed) const {
    const std::vector<Vector3>& welded = WeldedNormals();
    // A mesh without weights, or with too few matrices for its bones, keeps its rest pose.
    const bool isMoved = !boneWeights.empty() && skinMatrices.size() >= bindPoses.size();
    posed.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const MeshVertex& vertex = vertices[i];
        if (!isMoved) {
            posed[i] = {vertex.position, vertex.normal, welded[i]};
            continue;
        }
        const Matrix4 blend = BlendBones(boneWeights[i], skinMatrices);
        // Normals take the turn without the shift. They are not brought back to unit length here,
        // so a scaling bone changes it.
        const glm::mat3 turn(blend);
        posed[i] = {turn * vertex.position + Vector3(blend[3]), turn * vertex.normal, turn * welded[i]};
    }
}
