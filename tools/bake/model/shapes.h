/// Mesh primitives. All face outwards, are white, and sit around the origin unless they are given points.
#pragma once

#include "bake/model/mesh_data.h"

namespace bake {

using VertexRows = std::vector<std::vector<Vertex>>;

/// Joins rows of equal length into a smooth surface, leaving out triangles without area. It is seen from the
/// side that cross(along a row, towards the next row) points to. `closed` joins each row's ends.
MeshData Sheet(const VertexRows& rows, bool closed);

/// One cross-section of a tube.
struct TubeRing {
    Vector3 centre{0};
    /// Half the width and half the thickness. A ring of zero size closes the tube in a point.
    Vector2 radii{0};
    Skinning skinning{};
};

/// A smooth tube through the rings, open at its ends. `flatSide` is where the thickness points at the first ring.
MeshData Tube(const std::vector<TubeRing>& rings, int sides, Vector3 flatSide = {0, 0, 1});

/// Turns a profile of (radius, height) points, bottom first, about the y axis. Smooth.
MeshData Lathe(const std::vector<Vector2>& profile, int sides);

MeshData Ellipsoid(Vector3 radii, int sides = 10, int rings = 6);

/// Flat shaded.
MeshData Box(Vector3 size);

/// The triangles of a simple polygon of either winding, as indices of its points. They are seen from +z.
std::vector<uint32_t> TriangulatePolygon(const std::vector<Vector2>& outline);

/// A simple polygon of the xy plane (either winding, concave or not), `depth` thick along z. With a `bevel` the
/// faces are drawn in by that much and the outline becomes a sharp edge, as on a blade. Flat shaded.
MeshData Prism(std::vector<Vector2> outline, float depth, float bevel = 0);

}  // namespace bake
