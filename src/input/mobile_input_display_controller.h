/// Shows the on-screen controls during a round of a battle in the touch profile.
#pragma once

#include "platform/scene/component.h"

class MobileInputDisplayController : public Component {
public:
    /// The one in the current scene, if any.
    static inline Handle<MobileInputDisplayController> Ins;

    /// Holds the controls, which let go of everything when they are hidden.
    Handle<SceneObject> displayGameObj;
    KORDO_FIELDS(displayGameObj)

    /// Does nothing in a scene without the controls.
    static void HideMobileInput();

    void OnCreate() override { Ins = this; }
    void OnFrame() override;

private:
    /// The pause screen is worked by pointer, so the controls make way for it.
    void Refresh();

    bool isRoundOn = false;
};
