/// Solid boxes, the ray cast against them, and the news of boxes that begin to touch.
#pragma once

#include <optional>

#include "platform/scene/scene_object.h"

/// A box in its object's space. When two begin to touch, every running component of both objects hears of it through
/// OnCollision; the boxes are compared as the upright boxes around them in the world, after each frame's animation.
class BoxCollider : public Component {
public:
    Vector3 center{0};
    Vector3 size{1};
    KORDO_FIELDS(center, size)

    void OnEnable() override;
    void OnDisable() override;
};

struct RayHit {
    Vector3 point;
    float distance = 0;
    Handle<SceneObject> object;
};

/// The nearest running collider on those layers that the ray enters within `maxDistance`. A ray that starts inside a
/// box does not hit it.
std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask = LayerMask::All());

namespace Collisions {

/// Tells both objects of every pair of running colliders that touch now and did not in the last call. The main loop
/// calls it once a frame.
void Deliver();

}  // namespace Collisions
