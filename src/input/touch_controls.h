/// The on-screen controls. Each follows the fingers by itself, so that any number can be held at once, and reports to
/// the devices under a name that the touch table reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/element.h"

/// Held while any finger is on its rectangle, so that a thumb can slide from one button to the next.
class TouchButton : public UiElement {
public:
    std::string buttonName;
    KORDO_FIELDS(buttonName)

    void OnFrame() override;
    void OnDisable() override { SetHeld(false); }
    void Adjust(Look& look) const override;

private:
    void SetHeld(bool value);

    bool held = false;
};

/// An eight-way stick. It keeps the finger that lands on its rectangle until that finger lifts.
class TouchStick : public Component {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    /// How far the knob travels from the middle, in canvas units.
    float radius = 100;
    /// The share of the radius that counts as at rest.
    float deadZone = 0.3f;
    Handle<SceneObject> knob;
    KORDO_FIELDS(horizontalAxis, verticalAxis, radius, deadZone, knob)

    void OnFrame() override;
    void OnDisable() override;

private:
    void Tilt(Vector2 offset);

    std::optional<std::int64_t> finger;
};
