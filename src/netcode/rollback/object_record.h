/// What a snapshot keeps of a plain scene object.
#pragma once

#include "platform/scene/scene_object.h"

struct PlaceRecord {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
    KORDO_FIELDS(position, rotation, scale)

    /// Local values, which come back bit for bit.
    static PlaceRecord Of(const SceneObject& object) {
        return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
    }
    void ApplyTo(SceneObject& object) const { object.SetLocalPlace(position, rotation, scale); }
};

struct SwitchRecord {
    Handle<SceneObject> object;
    bool isActive = false;

    static SwitchRecord Of(SceneObject* object) { return {object, object && object->IsActiveSelf()}; }
    void Restore() const {
        if (object && object->IsActiveSelf() != isActive) object->SetActive(isActive);
    }
};
