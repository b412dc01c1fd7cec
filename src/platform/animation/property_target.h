/// The property of a live object that a written track drives.
#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/base/handle.h"

class Component;
class SceneObject;

class PropertyTarget {
public:
    /// A missing object, component or field is logged once, and the target then does nothing.
    PropertyTarget(SceneObject& root, const PropertyTrack& track);

    /// Moves the property `weight` of the way to the track's value at that time.
    void Apply(float time, float weight) const;

private:
    enum class Kind { None, Position, Rotation, Scale, Active, Floats, Int, Bool };

    Kind BindField(SceneObject& owner);
    Vector4 Get() const;
    void Set(Vector4 value) const;

    const PropertyTrack* track;
    Kind kind = Kind::None;
    Handle<SceneObject> object;
    Handle<Component> component;
    /// Within `component`.
    void* field = nullptr;
    int floatCount = 0;
};
