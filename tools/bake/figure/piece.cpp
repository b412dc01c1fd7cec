/*
 * Answers what can be told from a piece's own fields, namely its sides and its faults, and holds
 * the arithmetic for smoothing paths and reading evenly spaced values. The checks against colours
 * and bones are made in figure.cpp, which calls Fault after them.
 */
#include "bake/figure/piece.h"

#include "platform/base/lists.h"

namespace bake {

// A written side wins. Otherwise limbs are doubled, and the rest stay as written, which is what
// `Right` means.
Sides Piece::OnSides() const {
    const bool onLimb = hand || wrap == Region::Arm || wrap == Region::Leg || wrap == Region::Foot;
    return side.value_or(onLimb ? Sides::Both : Sides::Right);
}

std::string Piece::Fault() const {
    // Each test counts as 0 or 1, so a piece with both a ball and a plate gives 2 and is refused.
    const int shapes = wrap.has_value() + decal.has_value() + !lock.empty() + ball.has_value() + !lathe.empty() +
                       !plate.empty() + hand;
    if (shapes != 1) return "a piece is exactly one of wrap, decal, lock, ball, lathe, plate and hand";
    if (decal && outline.size() < 3 && line.size() < 2 && !disc) return "a decal needs an outline, a line or a disc";
    if (lock.size() == 1 || lathe.size() == 1 || (!plate.empty() && plate.size() < 3)) return "too few points";
    // Along needs at least one value, so an empty radius must not get past here.
    if (radius.empty() || steps < 1 || sides.value_or(1) < 1) return "radius, steps and sides cannot be empty or 0";
    if (span && span->x >= span->y) return "a span runs from the lower place to the higher";
    const bool swingingSkirt = wrap == Region::Skirt && OnSides() == Sides::Right;
    if (!swing.empty() && !swingingSkirt && (lock.empty() || !prop.empty())) {
        return "only a skirt on one side, or a lock that is no prop, can swing";
    }
    if (!draw.empty() && (lock.size() != 3 || !prop.empty() || !swing.empty())) {
        return "a drawn string is a lock of three points, and neither a prop nor swinging";
    }
    return {};
}

// Each pass replaces an edge by the points a quarter and three quarters along it. A closed path of
// 4 points grows to 8, then 16. An open one keeps its two ends, so 3 points become 4, then 6. An
// empty path stays empty.
std::vector<Vector2> Smoothed(std::vector<Vector2> points, int times, bool closed) {
    for (int pass = 0; pass < times; ++pass) {
        std::vector<Vector2> cut;
        const int edges = Count(points) - (closed ? 0 : 1);
        for (int i = 0; i < edges; ++i) {
            const Vector2 from = points[i], to = points[(i + 1) % points.size()];
            cut.push_back(!closed && i == 0 ? from : Math::Lerp(from, to, 0.25f));
            cut.push_back(!closed && i == edges - 1 ? to : Math::Lerp(from, to, 0.75f));
        }
        points = std::move(cut);
    }
    return points;
}

// For {0.1, 0}, a share of 0.25 gives 0.075. At a share of 1 the minimum keeps `after` on the last
// value. The list must not be empty, as its size less one would wrap round.
float Along(const std::vector<float>& values, float share) {
    const float exact = Math::Clamp01(share) * static_cast<float>(values.size() - 1);
    const int before = Math::ToInt(exact), after = std::min(before + 1, Count(values) - 1);
    return Math::Lerp(values[before], values[after], exact - static_cast<float>(before));
}

}  // namespace bake
