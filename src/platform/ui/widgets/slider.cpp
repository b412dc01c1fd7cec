/*
 * Turns a pointer position into a fraction of the track and that into a value, then each late
 * frame turns the value back into fill, handle and text. The fraction runs along the slider's
 * direction, and Oriented converts it to and from the axis at both ends.
 */
#include "platform/ui/widgets/slider.h"

#include <fmt/core.h>

#include "platform/ui/text.h"

namespace {

int AxisOf(UiDirection direction) {
    return direction == UiDirection::LeftToRight || direction == UiDirection::RightToLeft ? 0 : 1;
}

/// Turns a fraction along the direction into one along its axis, and back.
float Oriented(float fraction, UiDirection direction) {
    // Its own inverse: from right to left, 0.2 becomes 0.8 and 0.8 becomes 0.2.
    return direction == UiDirection::RightToLeft || direction == UiDirection::TopToBottom ? 1 - fraction : fraction;
}

}  // namespace

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compares the clamped result, so dragging on beyond an end fires nothing more.
    if (value != before) onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // NaN differs even from itself, so once stored it would fire the event on every call.
    if (std::isnan(newValue)) return;
    value = Math::Clamp(wholeNumbers ? Math::Round(newValue) : newValue, minValue, maxValue);
}

bool Slider::Accepts(UiEventType type) const { return type == UiEventType::Drag || Selectable::Accepts(type); }

void Slider::OnUiEvent(UiEventType type, const PointerEvent& event) {
    Selectable::OnUiEvent(type, event);
    if ((type != UiEventType::PointerDown && type != UiEventType::Drag) || !IsInteractable()) return;

    const SceneObject& rail = track ? *track : Object();
    const Rect rect = LocalRectOf(rail);
    const int axis = AxisOf(direction);
    const auto fractionAt = [&](Vector2 position) {
        // 0 at the left or bottom edge and 1 at the right or top, whatever the slider's direction.
        const Vector2 point = rail.WorldToLocal({position, rail.Position().z});
        return ((point - Vector2(rect.x, rect.y)) / rect.Size())[axis];
    };
    // A press far beside the track, as on the row's label, only selects.
    constexpr float Reach = 0.1f;
    // Judged by where the press began, during drags too. A drag begun on the track may run past
    // its end and is clamped, while one begun far outside stays ignored. On a track of 200,
    // presses up to 20 beyond either end count.
    const float pressedAt = fractionAt(event.pressPosition);
    if (pressedAt < -Reach || pressedAt > 1 + Reach) return;
    SetNormalizedValue(Oriented(fractionAt(event.position), direction));
}

void Slider::OnLateFrame() {
    Selectable::OnLateFrame();
    Show();
}

void Slider::Show() {
    const float fraction = NormalizedValue();
    if (fill) {
        fill->fillAmount = fraction;
        fill->fillDirection = direction;
    }
    if (handle && handle->Parent()) {
        const Rect rail = LocalRectOf(*handle->Parent());
        const int axis = AxisOf(direction);
        Vector3 position = handle->LocalPosition();
        // On a rail from -100 to 100, a quarter from left to right puts the handle at -50.
        position[axis] = Vector2(rail.x, rail.y)[axis] + rail.Size()[axis] * Oriented(fraction, direction);
        handle->SetLocalPosition(position);
    }
    // A value of 0.5 in 0..2 shows as "25", without a percent sign.
    if (valueText) valueText->text = fmt::format("{}", Math::RoundToInt(wholeNumbers ? value : fraction * 100));
}
