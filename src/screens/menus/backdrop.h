/// Puts scenery into the world behind a screen, for as long as the screen is there.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/template.h"

class Backdrop : public Component {
public:
    /// Brings its own camera and lights.
    Template<> scenery;
    KORDO_FIELDS(scenery)

    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<SceneObject> shown;
};
