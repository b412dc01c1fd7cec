/*
 * Edits indexed triangle meshes in place: joining, transforming, colouring, binding to bones and
 * recomputing normals, and also blends bone weights. A triangle's facing comes from its corner
 * order, so operations that turn the surface round swap two corners as well as treating the
 * normals. ShadeSmooth and ShadeFlat both overwrite normals, so the later call decides; ShadeFlat
 * also replaces the vertex list.
 */
#include "bake/model/mesh_data.h"

#include <algorithm>
#include <cmath>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <map>

namespace bake {
namespace {

/// Points closer than one over this are the same point.
constexpr float WeldGrid = 4096;

// Rounding lets nearly equal points match: x = 0.5 gives 2048, and so does 0.50005, which scales
// to about 2048.2.
std::array<long, 3> WeldKey(Vector3 p) {
    return {std::lround(p.x * WeldGrid), std::lround(p.y * WeldGrid), std::lround(p.z * WeldGrid)};
}

}  // namespace

// A length that is NaN also fails the comparison and yields the fallback.
Vector3 UnitOr(Vector3 vector, Vector3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-9f ? vector / length : fallback;
}

// Adds up weights per bone, so a bone present in both inputs counts once and unused slots add 0 to
// bone 0. Rigid bones 2 and 5 at share 0.25 give 0.75 and 0.25. Equal weights rank by lower bone
// number, as the map is ordered and the sort is stable.
Skinning Skinning::Mix(const Skinning& from, const Skinning& to, float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    std::map<int, float> sums;
    for (size_t i = 0; i < from.bones.size(); ++i) {
        sums[from.bones[i]] += from.weights[i] * (1 - share);
        sums[to.bones[i]] += to.weights[i] * share;
    }
    std::vector<std::pair<int, float>> ranked(sums.begin(), sums.end());
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::erase_if(ranked, [](const auto& entry) { return entry.second < 1e-3f; });
    ranked.resize(std::min(ranked.size(), from.bones.size()));

    // Dropping bones loses weight, so the rest is scaled back to a sum of 1. If both inputs sum to
    // 1, at most eight bones share the weight and the strongest keeps at least 1/8, so total is
    // not 0.
    float total = 0;
    for (const auto& entry : ranked) total += entry.second;
    Skinning mixed;
    for (size_t i = 0; i < ranked.size(); ++i) {
        mixed.bones[i] = ranked[i].first;
        mixed.weights[i] = ranked[i].second / total;
    }
    return mixed;
}

MeshData& MeshData::Append(const MeshData& other) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.indices) indices.push_back(base + index);
    return *this;
}

MeshData& MeshData::Transform(const Matrix4& matrix) {
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling. It
    // needs an invertible matrix, so no axis may be scaled to 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : vertices) {
        vertex.position = Vector3(matrix * Vector4(vertex.position, 1));
        vertex.normal = UnitOr(normalMatrix * vertex.normal, Math::Up);
    }
    if (glm::determinant(linear) < 0) {
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }
    return *this;
}

MeshData& MeshData::Move(Vector3 offset) {
    for (Vertex& vertex : vertices) vertex.position += offset;
    return *this;
}

MeshData& MeshData::Paint(Vector4 color) {
    for (Vertex& vertex : vertices) vertex.color = color;
    return *this;
}

MeshData& MeshData::SetUv(Vector2 uv) {
    for (Vertex& vertex : vertices) vertex.uv = uv;
    return *this;
}

MeshData& MeshData::Bind(const Skinning& skinning) {
    for (Vertex& vertex : vertices) vertex.skinning = skinning;
    return *this;
}

MeshData& MeshData::Flip() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return *this;
}

MeshData& MeshData::ShadeSmooth() {
    std::map<std::array<long, 3>, Vector3> sums;
    for (size_t i = 0; i < indices.size(); i += 3) {
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vector3 at = vertices[indices[i + corner]].position;
            const Vector3 first = UnitOr(vertices[indices[i + (corner + 1) % 3]].position - at, {});
            const Vector3 second = UnitOr(vertices[indices[i + (corner + 2) % 3]].position - at, {});
            // Weighting by the corner's angle makes the result independent of how a quad was split.
            const float angle = std::acos(std::clamp(glm::dot(first, second), -1.0f, 1.0f));
            // Keyed by position, so vertices doubled at a uv seam get the same normal. An edge
            // without length makes the cross product zero and adds nothing.
            sums.try_emplace(WeldKey(at), 0.0f).first->second += UnitOr(glm::cross(first, second), {}) * angle;
        }
    }
    for (Vertex& vertex : vertices) {
        const auto sum = sums.find(WeldKey(vertex.position));
        if (sum != sums.end()) vertex.normal = UnitOr(sum->second, Math::Up);
    }
    return *this;
}

MeshData& MeshData::ShadeFlat() {
    std::vector<Vertex> corners;
    corners.reserve(indices.size());
    // Every corner gets its own copy: two triangles sharing an edge go from four vertices to six,
    // and vertices that no index uses disappear.
    for (uint32_t& index : indices) {
        corners.push_back(vertices[index]);
        index = static_cast<uint32_t>(corners.size() - 1);
    }
    for (size_t i = 0; i < corners.size(); i += 3) {
        const Vector3 a = corners[i].position;
        const Vector3 normal = UnitOr(glm::cross(corners[i + 1].position - a, corners[i + 2].position - a), Math::Up);
        corners[i].normal = corners[i + 1].normal = corners[i + 2].normal = normal;
    }
    vertices = std::move(corners);
    return *this;
}

}  // namespace bake
