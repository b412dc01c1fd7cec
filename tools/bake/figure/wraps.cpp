// The pieces that lie on the anatomy: wraps and decals.
#include <algorithm>
#include <glm/matrix.hpp>
#include <optional>

#include "bake/figure/piece.h"
#include "bake/model/shapes.h"
#include "platform/base/lists.h"

namespace bake {
namespace {

/// A wrap thinner than this shows no edge.
constexpr float ThinnestEdge = 0.025f;
constexpr float DeepestEdge = 0.14f;
// Multiplied by the coarseness and by layer + 1, so that stacked decals don't coincide: layers 0
// and 1 lie at 0.006 and 0.012 on the head, and at 0.015 and 0.03 elsewhere, plus the piece's own
// lift.
constexpr float DecalLift = 0.006f;
/// Longer decal triangles are split, so that they follow the surface.
constexpr float LongestDecalEdge = 0.13f;

/// The surface's own rings within the span, and wherever one of the piece's curves bends.
std::vector<float> RowPlaces(const Piece& piece, const Surface& surface) {
    const Vector2 span = piece.span.value_or(Vector2(surface.rings.front().place, surface.rings.back().place));
    // Both ends of the span are in from the start, so a later place that comes too close to one is
    // dropped and the piece keeps its exact extent.
    std::vector<float> places{span.x, span.y};
    const auto add = [&](float place, float closest) {
        const auto isNear = [&](float other) { return std::fabs(other - place) < closest; };
        if (place > span.x && place < span.y && std::none_of(places.begin(), places.end(), isNear)) {
            places.push_back(place);
        }
    };
    // Curve keys go in before the rings and with a smaller distance, so a bend wins over a ring
    // beside it. A ring within 0.018 of a row already taken is left out, which avoids sliver rows.
    for (const AnimationCurve* curve : {&piece.lift, &piece.gap, &piece.turn}) {
        for (const AnimationCurve::Key& key : curve->keys) add(key.time, 0.005f);
    }
    for (const Surface::Ring& ring : surface.rings) add(ring.place, 0.018f);
    std::sort(places.begin(), places.end());
    // The first row has to be the lowest in space, because LayOut treats it as the hem and the
    // sheets take their facing from the row order.
    if (surface.Descends()) std::reverse(places.begin(), places.end());
    return places;
}

struct WrapGrid {
    /// Bottom row first.
    VertexRows outer;
    /// The same points, sunk to where the wrap's edges end.
    VertexRows inner;
    bool closed = false;
};

/// Where the wrap starts at that place, and how far round it goes, in degrees.
Vector2 SweepAt(const Piece& piece, float place) {
    // Without a band the opening is centred on the turn: turn 0 and gap 30 start at 30 and sweep
    // 300 degrees, ending at 330. With a band the gap only shifts the start.
    const float gap = piece.gap.Evaluate(place);
    return {piece.turn.Evaluate(place) + gap, piece.band > 0 ? piece.band : 360 - 2 * gap};
}

// Asks whether the gap curve has keys, not what they say: a gap curve that is 0 everywhere still
// makes an open wrap with two side edges.
bool IsClosed(const Piece& piece) { return piece.gap.keys.empty() && piece.band == 0; }

/// A skirt's chains: one for about every eighth of a turn, each with a joint about every half unit down.
SkirtChains ChainLayout(const Piece& piece) {
    constexpr float ChainSpacing = 45, JointSpacing = 0.55f;
    const Vector2 span = piece.span.value_or(Vector2(0, 3));
    const float sweep = SweepAt(piece, span.y).y;
    SkirtChains layout{.closed = IsClosed(piece)};
    // An open skirt needs one chain more, to have one at both edges. A closed sweep of 360 gives 8
    // chains, and an open one of 300 gives 7 + 1.
    const int chains = std::max(2, Math::RoundToInt(sweep / ChainSpacing) + (layout.closed ? 0 : 1));
    layout.bones.resize(chains);
    // Rounded up, so joints are never further apart than the spacing: a span of 3 gives 6
    // stretches and 7 joints, 0.5 apart.
    const int stretches = std::max(2, Math::CeilToInt((span.y - span.x) / JointSpacing));
    for (int joint = 0; joint <= stretches; ++joint) {
        layout.places.push_back(Math::Lerp(span.x, span.y, static_cast<float>(joint) / static_cast<float>(stretches)));
    }
    return layout;
}

// Chain 1 of a swing "Kilt" is "KiltB" at its top joint, then "KiltB1", "KiltB2" and so on.
std::string ChainName(const Piece& piece, int chain, int joint) {
    return piece.swing + static_cast<char>('A' + chain) + (joint == 0 ? "" : std::to_string(joint));
}

/// The chains that the skeleton has for a swinging skirt, or none.
const SkirtChains* FindChains(const Piece& piece, const Skeleton& skeleton) {
    // The result points into the skeleton's own map, so the skeleton must outlive it.
    if (piece.wrap != Region::Skirt) return nullptr;
    const auto found = skeleton.skirts.find(piece.swing);
    return found == skeleton.skirts.end() ? nullptr : &found->second;
}

// Has to match the share in AddSkirtChains, so that a column gets the chains that hang at its
// angle. An open wrap ends at 1, on the last chain; a closed one stops a column short of 1.
float AroundShare(const SkirtChains* chains, int column, int sides) {
    return chains ? static_cast<float>(column) / static_cast<float>(sides) : 0;
}

WrapGrid LayOut(const Piece& piece, const Surface& surface) {
    WrapGrid grid{.closed = IsClosed(piece)};
    // Keeps the columns about as wide as on a full wrap: a band of 90 on 12 sides gets 3. Even the
    // narrowest band has one side.
    const int bandSides = std::max(1, Math::CeilToInt(piece.band / 360 * static_cast<float>(surface.sides)));
    const int sides = piece.sides.value_or(piece.band > 0 ? bandSides : surface.sides);
    const std::vector<float> places = RowPlaces(piece, surface);
    for (const float rowPlace : places) {
        const Vector2 sweepAt = SweepAt(piece, rowPlace);
        const float start = sweepAt.x, sweep = sweepAt.y;
        grid.outer.emplace_back();
        grid.inner.emplace_back();
        // An open wrap has a last column at the far end of its sweep. A closed one leaves it out,
        // as it would repeat the first.
        for (int column = 0; column < sides + (grid.closed ? 0 : 1); ++column) {
            const bool isOdd = column % 2 == 1, isHem = rowPlace == places.front();
            // Odd columns of the hem move up by `ragged`, whichever way places run: on a skirt
            // that ends at 3, a value of 0.1 puts them at 2.9.
            const float place = rowPlace + (isHem && isOdd ? (surface.Descends() ? -1 : 1) * piece.ragged : 0);
            const float angle = start + sweep * static_cast<float>(column) / static_cast<float>(sides);
            const float lift = piece.lift.Evaluate(place) * (isOdd ? 1 - piece.pleats : 1);
            const float around = AroundShare(surface.chains, column, sides);
            grid.outer.back().push_back(surface.At(place, angle, lift, around));
            // No deeper than the lift, so the inner points never sink below the anatomy. Below
            // ThinnestEdge the inner points equal the outer ones and the edge strips have no area.
            const float edge =
                lift < ThinnestEdge ? 0 : std::min(lift, piece.lining.empty() ? DeepestEdge : ThinnestEdge);
            grid.inner.back().push_back(surface.At(place, angle, lift - edge, around));
        }
    }
    return grid;
}

std::vector<Vertex> Column(const VertexRows& rows, bool last) {
    std::vector<Vertex> column;
    for (const std::vector<Vertex>& row : rows) column.push_back(last ? row.back() : row.front());
    return column;
}

// Goes up the left side and back down the right, which makes one closed loop. The direction at a
// point comes from its two neighbours, or from the one it has at an end. The least half width
// keeps a stroke that tapers to 0 from folding both sides into one point.
std::vector<Vector2> StrokeOutline(const std::vector<Vector2>& line, const std::vector<float>& radius) {
    std::vector<Vector2> left, right;
    for (int i = 0; i < Count(line); ++i) {
        const Vector2 along = Math::Normalized(line[std::min(i + 1, Count(line) - 1)] - line[std::max(i - 1, 0)]);
        const float half = std::max(Along(radius, static_cast<float>(i) / static_cast<float>(Count(line) - 1)), 1e-3f);
        left.push_back(line[i] + Vector2(-along.y, along.x) * half);
        right.push_back(line[i] - Vector2(-along.y, along.x) * half);
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

std::vector<Vector2> DecalOutline(const Piece& piece) {
    // A line wins over a disc, and a disc over an outline. The line is smoothed before it is
    // widened, so the radii spread over the smoothed points and not the authored ones.
    if (!piece.line.empty()) return StrokeOutline(Smoothed(piece.line, piece.smooth, false), piece.radius);
    if (!piece.disc) return Smoothed(piece.outline, piece.smooth, true);
    std::vector<Vector2> outline;
    const int sides = piece.sides.value_or(10);
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * Math::Pi * static_cast<float>(side) / static_cast<float>(sides);
        outline.push_back(*piece.disc * Vector2(std::sin(angle), std::cos(angle)));
    }
    return outline;
}

/// Halves a triangle's longest edge until it is short enough.
template <class Project>
void AddProjected(MeshData& mesh, std::array<Vector2, 3> corners, float longest, const Project& project) {
    const auto edge = [&](int i) { return Math::Distance(corners[i], corners[(i + 1) % 3]); };
    const int first = edge(0) >= std::max(edge(1), edge(2)) ? 0 : edge(1) >= edge(2) ? 1 : 2;
    // Puts the longest edge first without changing the winding, so that the cut below always
    // halves edge 0.
    std::rotate(corners.begin(), corners.begin() + first, corners.end());
    if (edge(0) > longest) {
        // Lengths are taken in the flat outline, before projection. Two triangles therefore cut a
        // shared edge at the same points, and no gap opens between them: with a limit of 0.13, an
        // edge of 0.3 becomes four of 0.075.
        const Vector2 middle = (corners[0] + corners[1]) / 2.0f;
        AddProjected(mesh, {corners[0], middle, corners[2]}, longest, project);
        return AddProjected(mesh, {middle, corners[1], corners[2]}, longest, project);
    }
    for (const Vector2& corner : corners) {
        mesh.indices.push_back(Count(mesh.vertices));
        mesh.vertices.push_back(project(corner));
    }
}

}  // namespace

// Must run before WrapMesh and LiningMesh, which look the chains up by the swing's name. Pieces
// with the same swing share the chains laid out for the first of them.
void AddSkirtChains(const Piece& piece, Skeleton& skeleton) {
    if (skeleton.skirts.contains(piece.swing)) return;
    SkirtChains layout = ChainLayout(piece);
    const Surface surface(Region::Skirt, skeleton);
    for (int chain = 0; chain < Count(layout.bones); ++chain) {
        // A closed skirt with 8 chains divides by 8, as the next step would be the first chain
        // again. An open one divides by 7, which puts the last chain on the far edge.
        const float share =
            static_cast<float>(chain) / static_cast<float>(Count(layout.bones) - (layout.closed ? 0 : 1));
        const auto pointAt = [&](float place) {
            const Vector2 sweep = SweepAt(piece, place);
            return surface.At(place, sweep.x + sweep.y * share, piece.lift.Evaluate(place)).position;
        };
        int parent = skeleton.Find("Hips");
        for (int joint = 0; joint < Count(layout.places); ++joint) {
            const Vector3 point = pointAt(layout.places[joint]);
            // Each joint is stored relative to the one above it, so the point is brought from the
            // figure's space into the parent's frame.
            const Vector3 local(glm::inverse(skeleton.Frame(parent)) * Vector4(point, 1));
            parent = skeleton.Add(ChainName(piece, chain, joint), parent, local);
            layout.bones[chain].push_back(parent);
        }
    }
    skeleton.skirts.emplace(piece.swing, std::move(layout));
}

MeshData WrapMesh(const Piece& piece, const Skeleton& skeleton) {
    Surface surface(*piece.wrap, skeleton);
    surface.chains = FindChains(piece, skeleton);
    const WrapGrid grid = LayOut(piece, surface);
    MeshData mesh = Sheet(grid.outer, grid.closed);
    // Four strips join the outer points to the inner ones: hem, top and, on an open wrap, both
    // sides. Opposite strips take the two in opposite order, so that each faces away from the
    // wrap.
    mesh.Append(Sheet({grid.inner.front(), grid.outer.front()}, grid.closed));
    mesh.Append(Sheet({grid.outer.back(), grid.inner.back()}, grid.closed));
    if (!grid.closed) {
        mesh.Append(Sheet({Column(grid.outer, false), Column(grid.inner, false)}, false));
        mesh.Append(Sheet({Column(grid.inner, true), Column(grid.outer, true)}, false));
    }
    return mesh;
}

MeshData LiningMesh(const Piece& piece, const Skeleton& skeleton) {
    Surface surface(*piece.wrap, skeleton);
    surface.chains = FindChains(piece, skeleton);
    const WrapGrid grid = LayOut(piece, surface);
    // The same layout as in WrapMesh, so the lining meets the ends of the wrap's edges exactly. It
    // is flipped to face the body.
    return Sheet(grid.inner, grid.closed).Flip();
}

MeshData DecalMesh(const Piece& piece, const Skeleton& skeleton) {
    const Surface surface(*piece.decal, skeleton);
    // The face is finer than the body, and its decals lie closer.
    const float coarseness = piece.decal == Region::Head ? 1 : 2.5f;
    // A decal's x is a distance sideways from the middle and its y is a place on the surface. The
    // turn is added as an angle afterwards, which carries the drawing round without stretching it.
    const auto project = [&](Vector2 point) {
        const float lift = piece.lift.Evaluate(point.y) + DecalLift * coarseness * static_cast<float>(piece.layer + 1);
        return surface.At(point.y, surface.AngleAt(point.y, point.x) + piece.turn.Evaluate(point.y), lift);
    };
    std::vector<Vector2> outline = DecalOutline(piece);
    // Scaled, then rotated, then moved. This comes before the triangles are split, so their edges
    // are measured at the final size.
    for (Vector2& point : outline) point = Vector2(piece.at + piece.rotate * (Vector3(point, 0) * piece.scale));

    MeshData mesh;
    const float longest = LongestDecalEdge * std::sqrt(coarseness);
    const std::vector<uint32_t> corners = TriangulatePolygon(outline);
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        std::array<Vector2, 3> triangle{outline[corners[i]], outline[corners[i + 1]], outline[corners[i + 2]]};
        // Where places run downwards the drawing lands mirrored, so the winding is swapped to keep
        // it facing outwards.
        if (surface.Descends()) std::swap(triangle[1], triangle[2]);
        AddProjected(mesh, triangle, longest, project);
    }
    // Replaces the skinning taken from the surface, so the whole decal moves stiffly with one
    // bone.
    if (!piece.bone.empty()) mesh.Bind(Skinning::Rigid(skeleton.Find(piece.bone)));
    return mesh;
}

}  // namespace bake
