/*
 * Keeps a list of running colliders and answers two kinds of question from it. OnEnable and
 * OnDisable edit the list as components start and stop running. Raycast takes the ray into each
 * box's own space, so a turned box is met at its real faces, while Deliver compares looser upright
 * boxes in the world. Deliver also stores the touching pairs, and the next call reads them to tell
 * a new contact from a lasting one.
 */
#include "platform/scene/collider.h"

#include <algorithm>
#include <utility>

namespace {

std::vector<Handle<BoxCollider>> colliders;
/// The pairs that touched at the last delivery.
std::vector<std::pair<Handle<BoxCollider>, Handle<BoxCollider>>> touching;

/// The upright box around a collider in the world, as its lowest and highest corners.
using WorldBox = std::pair<Vector3, Vector3>;

// A turned box gets a larger upright box: a cube of size 1 turned 45 degrees about one axis
// reaches about 0.71 from its centre along the other two, not 0.5.
WorldBox WorldBoxOf(const BoxCollider& box) {
    const Vector3 half = glm::abs(box.size) / 2.0f;
    // Starts inside out, so that the first corner replaces both ends.
    WorldBox around{Vector3(Math::Infinity), Vector3(-Math::Infinity)};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the sides: 5 is binary 101 and gives (1, -1, 1).
        const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector3 point = box.Object().LocalToWorld(box.center + sign * half);
        around = {glm::min(around.first, point), glm::max(around.second, point)};
    }
    return around;
}

// Sharing a face counts as touching: 0 to 1 and 1 to 2 overlap.
bool Overlap(const WorldBox& a, const WorldBox& b) {
    return glm::all(glm::lessThanEqual(a.first, b.second)) && glm::all(glm::lessThanEqual(b.first, a.second));
}

// Accepts either order, because a collider that is switched off and on again moves to the end of
// the list, which can swap the two within a pair.
bool WasTouching(const BoxCollider* a, const BoxCollider* b) {
    return std::any_of(touching.begin(), touching.end(), [&](const auto& pair) {
        return (pair.first.Get() == a && pair.second.Get() == b) || (pair.first.Get() == b && pair.second.Get() == a);
    });
}

/// Copies the list first: a callback may switch colliders on or off.
void Tell(SceneObject& object, SceneObject& other) {
    std::vector<Handle<Component>> listeners;
    for (const auto& component : object.Components()) listeners.emplace_back(component.get());
    for (Component* listener : listeners) {
        // Asked at each listener's turn, since an earlier callback may have stopped this one.
        if (listener && listener->IsRunning()) listener->OnCollision(other);
    }
}

/// The distance at which the ray enters the box; both are in the box's space, and `step` is one unit of distance.
std::optional<float> EntryDistance(const BoxCollider& box, Vector3 origin, Vector3 step) {
    // Each axis narrows the stretch of the ray that lies between its two faces; what is left after
    // three axes is inside the box.
    float enter = -Math::Infinity;
    float leave = Math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = box.center[axis] - origin[axis];
        const float half = Math::Abs(box.size[axis]) / 2;
        // A ray parallel to these faces is between them for its whole length or not at all, and
        // there is nothing to divide by.
        if (step[axis] == 0) {
            if (Math::Abs(offset) > half) return std::nullopt;
            continue;
        }
        // The sign makes `offset - reach` the nearer face from either side. With half 1, offset 5
        // and step 1 the ray enters at 4 and leaves at 6; offset -5 and step -1 give the same.
        const float reach = half * Math::Sign(step[axis]);
        enter = std::max(enter, (offset - reach) / step[axis]);
        leave = std::min(leave, (offset + reach) / step[axis]);
    }
    // A negative entry means that the ray starts inside the box or has it behind. Entry after
    // leaving means that it misses.
    if (enter < 0 || enter > leave) return std::nullopt;
    return enter;
}

}  // namespace

void BoxCollider::OnEnable() { colliders.emplace_back(this); }

void BoxCollider::OnDisable() { std::erase(colliders, this); }

std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask) {
    direction = Math::Normalized(direction);
    std::optional<RayHit> nearest;
    for (const BoxCollider* box : colliders) {
        SceneObject& object = box->Object();
        if (!mask.Has(object.layer)) continue;
        // Not normalized again, so distances stay in world units: at scale 2 the step is 0.5, and
        // a local gap of 4.5 comes out as 9.
        const Vector3 step = glm::conjugate(object.Rotation()) * direction / object.WorldScale();
        const std::optional<float> distance = EntryDistance(*box, object.WorldToLocal(origin), step);
        // On equal distances the collider earlier in the list stays.
        if (!distance || *distance > maxDistance || (nearest && nearest->distance <= *distance)) continue;
        nearest = RayHit{origin + direction * *distance, *distance, &object};
    }
    return nearest;
}

namespace Collisions {

void Deliver() {
    std::vector<std::pair<Handle<BoxCollider>, Handle<BoxCollider>>> now;
    std::vector<std::pair<Handle<BoxCollider>, Handle<BoxCollider>>> begun;
    std::vector<WorldBox> boxes;
    boxes.reserve(colliders.size());
    // `boxes` runs parallel to `colliders`. The indices hold because no callback runs until the
    // pair search is over.
    for (const BoxCollider* box : colliders) boxes.push_back(WorldBoxOf(*box));
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            BoxCollider* a = colliders[i];
            BoxCollider* b = colliders[j];
            if (&a->Object() == &b->Object() || !Overlap(boxes[i], boxes[j])) continue;
            now.emplace_back(a, b);
            if (!WasTouching(a, b)) begun.emplace_back(a, b);
        }
    }
    touching = std::move(now);
    for (const auto& [a, b] : begun) {
        // The handles are tested again for the second direction, because callbacks run in between.
        if (a && b) Tell(a->Object(), b->Object());
        if (a && b) Tell(b->Object(), a->Object());
    }
}

}  // namespace Collisions
