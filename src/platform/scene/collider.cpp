#include "platform/scene/collider.h"

namespace {

std::vector<Handle<BoxCollider>> colliders;

/// The distance at which the ray enters the box; both are in the box's space, and `step` is one unit of distance.
std::optional<float> EntryDistance(const BoxCollider& box, Vector3 origin, Vector3 step) {
    float enter = -Math::Infinity;
    float leave = Math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = box.center[axis] - origin[axis];
        const float half = Math::Abs(box.size[axis]) / 2;
        if (step[axis] == 0) {
            if (Math::Abs(offset) > half) return std::nullopt;
            continue;
        }
        const float reach = half * Math::Sign(step[axis]);
        enter = std::max(enter, (offset - reach) / step[axis]);
        leave = std::min(leave, (offset + reach) / step[axis]);
    }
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
        const Vector3 step = glm::conjugate(object.Rotation()) * direction / object.WorldScale();
        const std::optional<float> distance = EntryDistance(*box, object.WorldToLocal(origin), step);
        if (!distance || *distance > maxDistance || (nearest && nearest->distance <= *distance)) continue;
        nearest = RayHit{origin + direction * *distance, *distance, &object};
    }
    return nearest;
}
