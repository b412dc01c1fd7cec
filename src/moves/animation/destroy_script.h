/// Destroys its object some time after it starts.
#pragma once

#include "platform/scene/scene_object.h"

class DestroyScript : public Component {
public:
    /// Seconds.
    float destroyTime = 0.5f;
    KORDO_FIELDS(destroyTime)

    void OnStart() override { Object().DestroyAfter(destroyTime); }
};
