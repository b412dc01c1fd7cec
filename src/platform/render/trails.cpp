/*
 * Turns lines, trails and weapon sweeps into strips of quads. The two trails record timed samples
 * late in each frame, newest first, and drop the ones that have grown too old. Submit then cuts
 * the points into slices, either turned to the eye or spanned between the blade's two points, and
 * SubmitSlices joins neighbouring slices into quads.
 */
#include "platform/render/trails.h"

#include <algorithm>

#include "platform/base/lists.h"
#include "platform/render/draw_queue.h"
#include "platform/scene/time.h"

namespace {

constexpr float LeastTrailStep = 0.02f;
/// A blade moves far in one frame, so its sheet is curved through this many slices between two samples.
constexpr int SlicesPerSample = 4;

/// One cut across a ribbon, at `share` of the way along it.
struct Slice {
    Vector3 left;
    Vector3 right;
    float share;
};

// Neighbouring quads share a slice's corners and colours, so no seam shows. Fewer than two slices
// give no quads.
void SubmitSlices(const RibbonRenderer& ribbon, const std::vector<Slice>& slices, float opacity, DrawQueue& queue) {
    const auto colorAt = [&](const Slice& slice) {
        const Color color = Math::Lerp(ribbon.startColor, ribbon.endColor, slice.share);
        return SpriteColor(color.WithAlpha(color.a * opacity), ribbon.glow);
    };
    std::vector<SpriteVertex> corners;
    for (std::size_t i = 1; i < slices.size(); ++i) {
        const Slice& from = slices[i - 1];
        const Slice& to = slices[i];
        corners.insert(corners.end(), {{from.left, {from.share, 1}, colorAt(from)},
                                       {from.right, {from.share, 0}, colorAt(from)},
                                       {to.right, {to.share, 0}, colorAt(to)},
                                       {to.left, {to.share, 1}, colorAt(to)}});
    }
    queue.AddQuads(ribbon, corners);
}

/// A ribbon through the points that turns its face to the eye.
std::vector<Slice> FacingSlices(const std::vector<Vector3>& points, float startWidth, float endWidth, Vector3 eye) {
    std::vector<Slice> slices;
    const int last = Count(points) - 1;
    // A single point has no direction, and its share would divide by zero, so it yields nothing.
    for (int i = 0; last > 0 && i <= last; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(last);
        // The direction runs from the previous point to the next, which softens corners; at the
        // ends the point itself replaces the neighbour it lacks.
        const Vector3 along = points[std::min(i + 1, last)] - points[std::max(i - 1, 0)];
        // The cross product is at right angles to both the ribbon and the line of sight. It is
        // halved because it is applied to both sides.
        const Vector3 side =
            Math::Normalized(glm::cross(along, points[i] - eye)) * Math::Lerp(startWidth, endWidth, share) * 0.5f;
        slices.push_back({points[i] - side, points[i] + side, share});
    }
    return slices;
}

// Relies on samples being newest first: the search can stop at the first one that is young enough.
template <class Sample>
void DropOlderThan(std::deque<Sample>& samples, float seconds) {
    while (!samples.empty() && Time::Now() - samples.back().time >= seconds) samples.pop_back();
}

/// The point at `t` between `b` and `c` on a smooth curve through all four.
Vector3 Smooth(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
    // A Catmull-Rom curve: t = 0 gives b and t = 1 gives c, so consecutive pieces meet. Evenly
    // spaced 0, 1, 2, 3 give 1.5 at t = 0.5.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> placed = points;
    if (worldSpace) return placed;
    for (Vector3& point : placed) point = Object().LocalToWorld(point);
    return placed;
}

Bounds LineRenderer::WorldBounds() const { return Bounds::Around(WorldPoints(), Object().Position()); }

void LineRenderer::Submit(DrawQueue& queue) const {
    SubmitSlices(*this, FacingSlices(WorldPoints(), startWidth, endWidth, queue.eye), 1, queue);
}

std::vector<Vector3> TrailRenderer::WorldPoints() const {
    std::vector<Vector3> points;
    for (const Sample& sample : samples) points.push_back(sample.position);
    return points;
}

Bounds TrailRenderer::WorldBounds() const { return Bounds::Around(WorldPoints(), Object().Position()); }

void TrailRenderer::Submit(DrawQueue& queue) const {
    // Width follows the height scale alone, without its sign, so a mirrored object does not swap
    // the ribbon's sides.
    const float scale = Math::Abs(Object().WorldScale().y);
    SubmitSlices(*this, FacingSlices(WorldPoints(), startWidth * scale, endWidth * scale, queue.eye), 1, queue);
}

void TrailRenderer::OnLateFrame() {
    const Vector3 position = Object().Position();
    // An object at rest adds no points, so its trail runs out instead of piling up samples in one
    // place.
    if (samples.empty() || Math::Distance(position, samples.front().position) >= LeastTrailStep) {
        samples.push_front({position, Time::Now()});
    }
    DropOlderThan(samples, time);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    // Otherwise a trail enabled again elsewhere could stretch back to the old place.
    Clear();
}

void WeaponTrail::StopSmoothly(float seconds) {
    // A positive rate marks a fade that has begun.
    if (fadeRate > 0) return;
    if (seconds <= 0) opacity = 0;
    // Fading over 0.25 seconds loses 4 per second. For 0 seconds the opacity is already gone, and
    // the rate of 1 only marks the trail as stopped.
    fadeRate = seconds > 0 ? 1 / seconds : 1;
}

Bounds WeaponTrail::WorldBounds() const {
    std::vector<Vector3> points;
    for (const Sample& sample : samples) points.insert(points.end(), {sample.start, sample.end});
    return Bounds::Around(points, Object().Position());
}

void WeaponTrail::Submit(DrawQueue& queue) const {
    const int last = Count(samples) - 1;
    if (last < 1 || opacity <= 0) return;
    const auto at = [&](int index) -> const Sample& { return samples[Math::Clamp(index, 0, last)]; };
    std::vector<Slice> slices;
    // Three samples give steps 0 to 8, thus nine slices. The last step lands exactly on the oldest
    // sample, and `at` clamps the neighbours beyond either end.
    for (int step = 0; step <= last * SlicesPerSample; ++step) {
        const int i = step / SlicesPerSample;
        const float t = static_cast<float>(step % SlicesPerSample) / SlicesPerSample;
        slices.push_back({Smooth(at(i - 1).start, at(i).start, at(i + 1).start, at(i + 2).start, t),
                          Smooth(at(i - 1).end, at(i).end, at(i + 1).end, at(i + 2).end, t),
                          (static_cast<float>(i) + t) / static_cast<float>(last)});
    }
    SubmitSlices(*this, slices, opacity, queue);
}

void WeaponTrail::OnLateFrame() {
    opacity = std::max(opacity - fadeRate * Time::Delta(), 0.0f);
    // While time stands still, samples would pile up without ever growing old.
    if (pointStart && pointEnd && Time::Delta() > 0) {
        samples.push_front({pointStart->Position(), pointEnd->Position(), Time::Now()});
    }
    DropOlderThan(samples, time);
}

void WeaponTrail::OnDisable() {
    Renderer::OnDisable();
    samples.clear();
    opacity = 1;
    // Lets StopSmoothly work again after the next enabling.
    fadeRate = 0;
}
