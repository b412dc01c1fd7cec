/// One piece of a figure as content describes it, and its mesh. docs/content.md explains the fields.
#pragma once

#include <optional>

#include "bake/figure/surface.h"
#include "platform/animation/curve.h"

namespace bake {

/// `Right` is as written and `Left` its mirror image.
KORDO_ENUM(Sides, Right, Left, Both);

/// Copies of a piece, each moved, turned about `pivot` and scaled from the one before.
struct Repeat {
    int count = 1;
    Vector3 move{0};
    Quaternion rotate{1, 0, 0, 0};
    Vector3 pivot{0};
    float scale = 1;
    KORDO_FIELDS(count, move, rotate, pivot, scale)
};

struct Piece {
    // Its shape: exactly one of these.
    std::optional<Region> wrap;
    std::optional<Region> decal;
    std::vector<Vector3> lock;
    std::optional<Vector3> ball;
    std::vector<Vector2> lathe;
    std::vector<Vector2> plate;
    bool hand = false;

    std::string color;
    /// Both for arms, legs, feet and hands unless it is given.
    std::optional<Sides> side;
    std::optional<int> sides;
    /// Scales the outline's width.
    float ink = 1;
    bool faceted = false;

    // Wraps, as curves over the place along the surface.
    std::optional<Vector2> span;
    AnimationCurve lift;
    AnimationCurve gap;
    AnimationCurve turn;
    float band = 0;
    float pleats = 0;
    float ragged = 0;
    std::string lining;

    // Decals.
    std::vector<Vector2> outline;
    std::vector<Vector2> line;
    std::optional<Vector2> disc;
    int layer = 0;
    /// How many times the corners of an outline, line or plate are cut.
    int smooth = 0;

    // Locks and lines.
    std::vector<float> radius{0.1f, 0};
    float flat = 1;
    Vector3 facing{0, 0, 1};
    /// Rings from one point to the next.
    int steps = 2;
    /// Gives a lock a bone at each point; a skirt gets chains named after it, with A, B, … added.
    std::string swing;

    /// Gives a lock of three points a bone of this name at its middle one, which clips draw to the `drawnBy` bone,
    /// at `drawnAt` in that bone's space: a bowstring.
    std::string draw;
    std::string drawnBy = "RightHand";
    Vector3 drawnAt{0};

    // Plates.
    float depth = 0.05f;
    float bevel = 0;

    // Where it goes.
    std::string bone;
    std::string prop;
    Vector3 at{0};
    Quaternion rotate{1, 0, 0, 0};
    Vector3 scale{1};
    Repeat repeat;

    KORDO_FIELDS(wrap, decal, lock, ball, lathe, plate, hand, color, side, sides, ink, faceted, span, lift, gap, turn,
                 band, pleats, ragged, lining, outline, line, disc, layer, smooth, radius, flat, facing, steps, swing,
                 draw, drawnBy, drawnAt, depth, bevel, bone, prop, at, rotate, scale, repeat)

    Sides OnSides() const;
    /// What is wrong with the description, or nothing.
    std::string Fault() const;
};

/// These give the piece as written, in the figure's space at rest, skinned and unpainted.
MeshData WrapMesh(const Piece& piece, const Skeleton& skeleton);
/// Gives a swinging skirt its chains, which its wrap and lining then hang from.
void AddSkirtChains(const Piece& piece, Skeleton& skeleton);
/// The inner face of a wrap.
MeshData LiningMesh(const Piece& piece, const Skeleton& skeleton);
MeshData DecalMesh(const Piece& piece, const Skeleton& skeleton);
/// A hand, lock, ball, lathe or plate on `bone`. A swinging lock adds its bones to the skeleton.
MeshData SolidMesh(const Piece& piece, int bone, Skeleton& skeleton);

/// Cuts each corner of a closed or open path, `times` over.
std::vector<Vector2> Smoothed(std::vector<Vector2> points, int times, bool closed);
/// The value `share` (0..1) of the way through evenly spaced values.
float Along(const std::vector<float>& values, float share);

}  // namespace bake
