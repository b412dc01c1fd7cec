/*
 * Builds the mesh of a single part around its own origin, leaving colour and placing to the
 * caller. ShapeOf picks the first shape that is set. Tiles, roofs, discs and sheets are laid out
 * quad by quad with their normals and brightness already in them, and are returned as they are.
 * The other shapes come from SolidOf and then pass through roughening, shading and mottling, in
 * that order. Random draws come from the caller's generator, so their number and order decide what
 * later parts get.
 */
#include "bake/scenery/part_shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "bake/model/shapes.h"

namespace bake::scenery {
namespace {

constexpr float FullTurn = 2 * Math::Pi;
// How many rows of quads follow the curve from eave to ridge.
constexpr int RoofRows = 3;
/// Shares of a roof's height, and the brightness of every other run of tiles and of the underside.
constexpr float EaveLift = 0.32f;
constexpr float EaveThickness = 0.1f;
constexpr float RoofStripe = 0.86f;
constexpr float RoofUnderside = 0.55f;
/// Corners nearer to each other than one over this are roughened as one.
constexpr float CornersPerUnit = 200;

float Share(int index, int count) { return static_cast<float>(index) / static_cast<float>(count); }

/// Seen from the side from which the corners run clockwise.
void AddQuad(MeshData& mesh, const std::array<Vector3, 4>& corners, float brightness = 1) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    // Taken from the diagonals, so it also holds when two neighbouring corners coincide, as at a
    // roof's tip; a quad without area gets Up.
    const Vector3 normal = UnitOr(glm::cross(corners[2] - corners[0], corners[3] - corners[1]), Math::Up);
    for (const Vector3& corner : corners)
        mesh.vertices.push_back({corner, normal, {}, Vector4(Vector3(brightness), 1)});
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

/// Quads over (u, v) from 0 to 1, seen from the side on which u runs right and v up.
MeshData Grid(int columns, int rows, const std::function<Vector3(float u, float v)>& pointAt) {
    MeshData mesh;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Neighbouring quads compute a shared corner from the same u and v, so they meet
            // without a crack though each has vertices of its own.
            const auto corner = [&](int right, int up) {
                return pointAt(Share(column + right, columns), Share(row + up, rows));
            };
            AddQuad(mesh, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
        }
    }
    return mesh;
}

MeshData TaperedBox(Vector3 size, Vector2 taper) {
    MeshData mesh = Box(size).Move({0, size.y / 2, 0});
    for (Vertex& vertex : mesh.vertices) {
        // Only the top corners lie above the middle, and the box is centred on the y axis, so this
        // draws them towards it: a width of 4 with a taper of 0.5 is 2 at the top.
        if (vertex.position.y > size.y / 2) vertex.position *= Vector3(taper.x, 1, taper.y);
    }
    return mesh;
}

MeshData CutLathe(const Part& part) {
    const int cuts = std::max(part.cuts, 1);
    // Needs at least one point, which SolidOf ensures. Each stretch then adds its cuts and its end
    // but not its start, so no point is doubled: 3 points with 2 cuts become 5.
    std::vector<Vector2> profile{part.lathe.front()};
    for (std::size_t i = 1; i < part.lathe.size(); ++i) {
        for (int cut = 1; cut <= cuts; ++cut)
            profile.push_back(Math::Lerp(part.lathe[i - 1], part.lathe[i], Share(cut, cuts)));
    }
    return Lathe(profile, part.sides);
}

MeshData TubeThrough(const Part& part) {
    std::vector<TubeRing> rings;
    for (const Vector4& point : part.tube) rings.push_back({Vector3(point), Vector2(point.w)});
    return Tube(rings, part.sides);
}

/// `side` counts from the front, `u` runs along the eave and `v` up to the ridge.
Vector3 RoofPoint(Vector3 size, int side, float u, float v) {
    const Vector2 eave(size.x / 2, size.z / 2);
    // Both halves shrink by the shorter one, so at v = 1 the short axis closes and a ridge remains
    // along the long one. A roof of 10 by 6 starts at (5, 3) and ends at (2, 0); a square one ends
    // in a point.
    const Vector2 reach = eave - std::min(eave.x, eave.y) * v;
    // The first corner is repeated so that side 3 can read the one after it.
    const Vector2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    const Vector2 plan = Math::Lerp(corners[side], corners[side + 1], u) * reach;
    const float towardsCorner = std::pow(std::abs(2 * u - 1), 3.0f);
    // The slope steepens towards the ridge: half way up it has risen only 0.36 of the height. The
    // lift is greatest at the corners and gone at the ridge, and equal for both sides that share a
    // corner, so the hips stay closed.
    return {plan.x, size.y * (v * (0.45f + 0.55f * v) + EaveLift * towardsCorner * (1 - v) * (1 - v)), plan.y};
}

MeshData Roof(Vector3 size, int runs) {
    MeshData mesh;
    const Vector3 down(0, -size.y * EaveThickness, 0);
    for (int side = 0; side < 4; ++side) {
        for (int run = 0; run < runs; ++run) {
            const auto at = [&](int along, int row) {
                return RoofPoint(size, side, Share(run + along, runs), Share(row, RoofRows));
            };
            for (int row = 0; row < RoofRows; ++row) {
                AddQuad(mesh, {at(0, row), at(0, row + 1), at(1, row + 1), at(1, row)}, run % 2 == 0 ? 1 : RoofStripe);
            }
            // The eave's edge, brighter than the tiles at about 1.16.
            AddQuad(mesh, {at(0, 0) + down, at(0, 0), at(1, 0), at(1, 0) + down}, 1 / RoofStripe);
            // A triangle to a point below the roof's centre; the first and last corners coincide.
            AddQuad(mesh, {down, at(0, 0) + down, at(1, 0) + down, down}, RoofUnderside);
        }
    }
    return mesh;
}

MeshData Disc(Vector2 radii, int sides, int rings) {
    return Grid(sides, rings, [&](float u, float v) {
        return Vector3(std::sin(u * FullTurn), std::cos(u * FullTurn), 0) * Math::Lerp(radii.x, radii.y, v);
    });
}

MeshData HangingSheet(Vector2 size, int rows, float taper, bool isTwoSided) {
    MeshData front = Grid(1, rows, [&](float u, float v) {
        // v is 1 at the top, which lies at y = 0, so here the taper narrows the bottom edge and
        // not the top.
        return Vector3((u - 0.5f) * size.x * Math::Lerp(taper, 1, v), (v - 1) * size.y, 0);
    });
    return isTwoSided ? MeshData(front).Append(front.Flip()) : front;
}

MeshData TiledFloor(const Tiles& tiles, float mottle, Random& random) {
    MeshData mesh;
    const Vector2 half = tiles.area / 2.0f;
    // Keeps a cell of 0 from dividing by zero and bounds the number of stones.
    const Vector2 cell = glm::max(tiles.cell, 0.1f);
    for (int column = 0; column < Math::CeilToInt(tiles.area.x / cell.x); ++column) {
        const float shift = Math::Repeat(tiles.stagger * static_cast<float>(column), 1);
        // A shifted column starts before the edge and may need one more row: an area 4 long with
        // cells of 1 and a shift of 0.5 gets 5 rows, the first and last cut to half by the
        // clamping below.
        for (int row = 0; row < Math::CeilToInt(tiles.area.y / cell.y + shift); ++row) {
            const Vector2 corner = -half + cell * Vector2(column, static_cast<float>(row) - shift);
            const Vector2 low = glm::max(corner + tiles.gap / 2.0f, -half);
            const Vector2 high = glm::min(corner + cell - tiles.gap / 2.0f, half);
            // Slivers that the gap or the edge swallows are left out, and take no random draw.
            if (low.x >= high.x || low.y >= high.y) continue;
            AddQuad(mesh, {Vector3(low.x, 0, low.y), {low.x, 0, high.y}, {high.x, 0, high.y}, {high.x, 0, low.y}},
                    1 - mottle * random.Value());
        }
    }
    return mesh;
}

MeshData SolidOf(const Part& part) {
    if (part.box) return TaperedBox(*part.box, part.taper);
    if (part.lathe.size() > 1) return CutLathe(part);
    // Without cuts a ball gets half as many rows as sides, but at least 3: 8 sides give 4 rows.
    if (part.ball) return Ellipsoid(*part.ball, part.sides, part.cuts > 0 ? part.cuts : std::max(part.sides / 2, 3));
    if (part.prism.size() > 2) return Prism(part.prism, part.depth);
    if (part.tube.size() > 1) return TubeThrough(part);
    return {};
}

/// Corners in one place move alike, so the surface stays closed.
void Roughen(MeshData& mesh, float reach, std::uint64_t seed) {
    for (Vertex& vertex : mesh.vertices) {
        // The offset depends only on the seed and the rounded place, not on the vertex's index.
        // Each axis is mixed into the state left by the one before, so swapped coordinates differ.
        // All three are read before any is moved, as moving one first would change the seed.
        Random own(seed);
        for (int axis = 0; axis < 3; ++axis)
            own.Seed(own.Next() + Math::RoundToInt(vertex.position[axis] * CornersPerUnit));
        for (int axis = 0; axis < 3; ++axis) vertex.position[axis] += own.Range(-reach, reach);
    }
}

void Mottle(MeshData& mesh, float amount, Random& random) {
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const Vector4 shade(Vector3(1 - amount * random.Value()), 1);
        // Replaces the colour; a vertex used by several triangles keeps the shade of the last.
        for (std::size_t corner = first; corner < first + 3; ++corner)
            mesh.vertices[mesh.indices[corner]].color = shade;
    }
}

}  // namespace

MeshData ShapeOf(const Part& part, Random& random) {
    if (part.tiles) return TiledFloor(*part.tiles, part.mottle, random);
    if (part.roof) return Roof(*part.roof, part.sides);
    if (part.disc) return Disc(*part.disc, part.sides, std::max(part.cuts, 1));
    // A finish that is not set counts as not glowing, so such a sheet gets both sides.
    if (part.sheet) return HangingSheet(*part.sheet, std::max(part.cuts, 1), part.taper.x, part.finish != Finish::Glow);

    MeshData mesh = SolidOf(part);
    // Before shading, so that normals follow the moved corners. The draw is taken only for rough
    // parts, so making a part rough changes what is random after it.
    if (part.rough > 0) Roughen(mesh, part.rough, random.Next());
    part.smooth ? mesh.ShadeSmooth() : mesh.ShadeFlat();
    if (part.mottle > 0) Mottle(mesh, part.mottle, random);
    return mesh;
}

}  // namespace bake::scenery
