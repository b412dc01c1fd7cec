/*
 * Builds meshes for basic solids and surfaces. Tube, Lathe and Ellipsoid lay out rows of vertices
 * and pass them to Sheet, which joins neighbouring rows with triangles and smooths the normals.
 * Prism uses Sheet for its sides, closes the ends by ear clipping and then shades everything flat;
 * Box is a Prism. Facing follows from the order of points and rows, so outlines are brought to
 * anticlockwise order before they are used.
 */
#include "bake/model/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bake {
namespace {

float Turn(int step, int steps) { return 2 * Math::Pi * static_cast<float>(step) / static_cast<float>(steps); }

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The shoelace sum: positive for an anticlockwise outline with y up, negative for a clockwise one.
// An anticlockwise unit square gives 1.
float SignedArea(const std::vector<Vector2>& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]) / 2;
    return area;
}

// Leaves out triangles without area, such as those at a ring that shrinks to a point. Their
// vertices stay in the mesh.
void AddTriangle(MeshData& mesh, size_t a, size_t b, size_t c) {
    const Vector3 origin = mesh.vertices[a].position;
    const Vector3 area = glm::cross(mesh.vertices[b].position - origin, mesh.vertices[c].position - origin);
    if (glm::length(area) < 1e-7f) return;
    for (const size_t index : {a, b, c}) mesh.indices.push_back(static_cast<uint32_t>(index));
}

// The corner must turn left, so straight and inward corners fail, and no other remaining point may
// lie in its triangle. A point on the side from c to a counts as inside, while points that
// coincide with a or c do not.
bool IsEar(const std::vector<Vector2>& points, const std::vector<uint32_t>& left, size_t at) {
    const size_t count = left.size();
    const Vector2 a = points[left[(at + count - 1) % count]], b = points[left[at]], c = points[left[(at + 1) % count]];
    if (Cross(b - a, c - b) <= 0) return false;
    return std::none_of(left.begin(), left.end(), [&](uint32_t other) {
        const Vector2 p = points[other];
        return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) >= 0 && p != a && p != c;
    });
}

/// Ear clipping of a polygon with positive area.
std::vector<uint32_t> Triangulate(const std::vector<Vector2>& points) {
    std::vector<uint32_t> left(points.size()), triangles;
    std::iota(left.begin(), left.end(), 0u);
    while (left.size() >= 3) {
        // If no corner before the last is an ear, the last is clipped without a test. Each round
        // thus removes one point and the loop ends, giving n - 2 triangles for n points.
        size_t ear = 0;
        while (ear + 1 < left.size() && !IsEar(points, left, ear)) ++ear;
        triangles.insert(triangles.end(),
                         {left[(ear + left.size() - 1) % left.size()], left[ear], left[(ear + 1) % left.size()]});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

std::vector<Vector2> Inset(const std::vector<Vector2>& outline, float distance) {
    // Keeps a needle-sharp corner from shooting through the far side.
    constexpr float SharpestCorner = 0.25f;
    const size_t count = outline.size();
    const auto inward = [&](size_t edge) {
        const Vector2 along = outline[(edge + 1) % count] - outline[edge];
        return Vector2(UnitOr({-along.y, along.x, 0}, {}));
    };
    std::vector<Vector2> inset;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 before = inward((i + count - 1) % count), after = inward(i);
        // Moves both adjoining edges inwards by distance. At a square corner the normals (1, 0)
        // and (0, 1) have dot product 0, so the point moves by (distance, distance); on a straight
        // run the divisor is 2 and it moves by distance. Inward means left of the edge, so the
        // outline must be anticlockwise.
        inset.push_back(outline[i] +
                        (before + after) * distance / std::max(1 + glm::dot(before, after), SharpestCorner));
    }
    return inset;
}

std::vector<Vertex> RowAtDepth(const std::vector<Vector2>& points, float z) {
    std::vector<Vertex> row;
    row.reserve(points.size());
    for (const Vector2& point : points) row.push_back({.position = {point, z}});
    return row;
}

}  // namespace

// All rows must be as long as the first. A closed sheet joins the last column to the first: at
// width 4, column 3 pairs with column 0. The front is where cross(along the row, towards the next
// row) points.
MeshData Sheet(const VertexRows& rows, bool closed) {
    MeshData mesh;
    if (rows.empty() || rows[0].size() < 2) return mesh;
    for (const auto& row : rows) mesh.vertices.insert(mesh.vertices.end(), row.begin(), row.end());
    const size_t width = rows[0].size();
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
        for (size_t column = 0; column < (closed ? width : width - 1); ++column) {
            const size_t a = row * width + column, b = row * width + (column + 1) % width;
            // The diagonals of the two halves mirror each other, so that symmetric shapes shade symmetrically.
            if (column * 2 < (closed ? width : width - 1)) {
                AddTriangle(mesh, a, b, b + width);
                AddTriangle(mesh, a, b + width, a + width);
            } else {
                AddTriangle(mesh, a, b, a + width);
                AddTriangle(mesh, b, b + width, a + width);
            }
        }
    }
    mesh.ShadeSmooth();
    return mesh;
}

// Each ring's flatSide is the previous one made perpendicular to the new direction, so the
// cross-section does not twist along a bend. If it is parallel to the tube, another axis replaces
// it. Angle 0 lies on flatSide, scaled by radii.y, and a quarter turn later comes wide, scaled by
// radii.x.
MeshData Tube(const std::vector<TubeRing>& rings, int sides, Vector3 flatSide) {
    VertexRows rows;
    Vector3 along{0, 1, 0};
    for (size_t i = 0; i < rings.size(); ++i) {
        const TubeRing& ring = rings[i];
        const Vector3 before = UnitOr(ring.centre - rings[i == 0 ? 0 : i - 1].centre, {});
        const Vector3 after = UnitOr(rings[std::min(i + 1, rings.size() - 1)].centre - ring.centre, {});
        // A ring that shares its centre with its only neighbour (a flat cap) takes the tube's overall direction.
        along = UnitOr(before + after, i == 0 ? UnitOr(rings.back().centre - ring.centre, along) : along);
        const Vector3 wide = UnitOr(glm::cross(along, flatSide), UnitOr(glm::cross(along, {1, 0.1f, 0}), {0, 0, 1}));
        flatSide = glm::cross(wide, along);

        auto& row = rows.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float angle = Turn(side, sides);
            const Vector3 offset = flatSide * ring.radii.y * std::cos(angle) + wide * ring.radii.x * std::sin(angle);
            row.push_back({.position = ring.centre + offset, .skinning = ring.skinning});
        }
    }
    return Sheet(rows, true);
}

// Profile x is the radius and y the height. The surface faces outwards when the profile runs
// upwards.
MeshData Lathe(const std::vector<Vector2>& profile, int sides) {
    VertexRows rows;
    for (const Vector2& point : profile) {
        auto& row = rows.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float angle = Turn(side, sides);
            row.push_back({.position = {point.x * std::sin(angle), point.y, point.x * std::cos(angle)}});
        }
    }
    return Sheet(rows, true);
}

MeshData Ellipsoid(Vector3 radii, int sides, int rings) {
    std::vector<Vector2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = Turn(ring, rings * 2);
        // The profile climbs from y = -1 to 1. The last radius is set to exactly 0 because the
        // sine of a rounded pi is not, and the pole's points must coincide.
        profile.emplace_back(ring == rings ? 0 : std::sin(angle), -std::cos(angle));
    }
    MeshData mesh = Lathe(profile, sides);
    for (Vertex& vertex : mesh.vertices) vertex.position *= radii;
    // Scaling moved only the positions, so the sphere's normals have to be computed again.
    mesh.ShadeSmooth();
    return mesh;
}

MeshData Box(Vector3 size) {
    const Vector3 half = size * 0.5f;
    return Prism({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, size.z);
}

std::vector<uint32_t> TriangulatePolygon(const std::vector<Vector2>& outline) {
    if (SignedArea(outline) >= 0) return Triangulate(outline);
    std::vector<uint32_t> triangles = Triangulate({outline.rbegin(), outline.rend()});
    // Maps indices of the reversed list back to the caller's order: of 5 points, 0 becomes 4. The
    // triangles stay anticlockwise.
    for (uint32_t& index : triangles) index = static_cast<uint32_t>(outline.size()) - 1 - index;
    return triangles;
}

MeshData Prism(std::vector<Vector2> outline, float depth, float bevel) {
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());

    const std::vector<Vector2> face = bevel > 0 ? Inset(outline, bevel) : outline;
    VertexRows rows{RowAtDepth(face, -depth / 2), RowAtDepth(face, depth / 2)};
    // With a bevel the full outline sits halfway through the depth, and both ends are inset.
    if (bevel > 0) rows.insert(rows.begin() + 1, RowAtDepth(outline, 0));

    MeshData mesh = Sheet(rows, true);
    // Inset keeps the number and order of points, so triangles found on the outline also fit the
    // end faces. They face +z, which suits the last row; the first is flipped to face -z.
    // ShadeFlat comes last because it must split the corners that Sheet shares and smooths.
    const std::vector<uint32_t> triangles = Triangulate(outline);
    mesh.Append(MeshData{rows.back(), triangles}).Append(MeshData{rows.front(), triangles}.Flip()).ShadeFlat();
    return mesh;
}

}  // namespace bake
