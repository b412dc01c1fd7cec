/// Solid boxes and the ray cast against them.
#pragma once

#include <optional>

#include "platform/scene/scene_object.h"

/// A box in its object's space.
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
