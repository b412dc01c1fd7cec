/*
 * Turns touches into virtual button and axis input, once per frame. A button counts as held while
 * at least one touch lies on its rectangle; the stick follows a single finger by its id and
 * reports each axis as -1, 0 or 1. Disabling either control reports it as released, so that no
 * input stays stuck.
 */
#include "input/touch_controls.h"

#include <algorithm>

#include "platform/devices/devices.h"
#include "platform/devices/feed.h"
#include "platform/ui/ui_rect.h"

namespace {

constexpr float HeldScale = 0.88f;
/// The sine of 22.5 degrees: each of the eight directions gets an equal slice.
constexpr float DiagonalThreshold = 0.3827f;

Vector2 ToLocal(const SceneObject& object, const Devices::Touch& touch) {
    return Vector2(object.WorldToLocal(Vector3(touch.position, 0)));
}

bool IsOn(const SceneObject& object, const Devices::Touch& touch) {
    return LocalRectOf(object).Contains(ToLocal(object, touch));
}

// Expects one part of a unit vector. At 20 degrees from the x axis the parts are 0.94 and 0.34,
// which give 1 and 0; at 30 degrees 0.87 and 0.5 give 1 and 1.
float Digital(float share) { return Math::Abs(share) < DiagonalThreshold ? 0 : Math::Sign(share); }

}  // namespace

void TouchButton::OnFrame() {
    const auto touches = Devices::Touches();
    SetHeld(std::any_of(touches.begin(), touches.end(), [this](const auto& touch) { return IsOn(Object(), touch); }));
}

void TouchButton::SetHeld(bool value) {
    held = value;
    Devices::Feed::VirtualButton(buttonName, held);
}

void TouchButton::Adjust(Look& look) const {
    if (!held) return;
    look.scale *= HeldScale;
    look.colorBlend = 1;
}

void TouchStick::OnFrame() {
    for (const Devices::Touch& touch : Devices::Touches()) {
        if (finger ? touch.id != *finger : !IsOn(Object(), touch)) continue;
        finger = touch.id;
        return Tilt(ToLocal(Object(), touch) - LocalRectOf(Object()).Center());
    }
    OnDisable();
}

void TouchStick::OnDisable() {
    finger.reset();
    Tilt({0, 0});
}

void TouchStick::Tilt(Vector2 offset) {
    const float distance = Math::Length(offset);
    // The strict comparison also keeps a zero offset from being divided by its own length. With a
    // radius of 100 and a dead zone of 0.3, an offset of 25 reports no direction, though the knob
    // still moves by 25.
    const Vector2 direction = distance > radius * deadZone ? offset / distance : Vector2(0);
    Devices::Feed::VirtualAxis(horizontalAxis, Digital(direction.x));
    Devices::Feed::VirtualAxis(verticalAxis, Digital(direction.y));
    if (UiRect* rect = knob ? knob->Get<UiRect>() : nullptr) {
        rect->SetAnchoredPosition(Math::Normalized(offset) * std::min(distance, radius));
    }
}
