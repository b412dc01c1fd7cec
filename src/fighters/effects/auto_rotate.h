/// A component that keeps an object turning; the mirror controller turns its axis with the fighter it belongs to.
#pragma once

#include "platform/scene/scene_object.h"

/// Turns about one of its own axes, except while the round's timer is held.
class AutoRotate : public Component {
public:
    Vector3 axis = Math::Forward;
    /// Radians per second.
    float speed = 1;
    /// Also holds while the fight is frozen.
    bool IsUseFreeze = true;
    KORDO_FIELDS(axis, speed, IsUseFreeze)

    void OnFrame() override;
};
