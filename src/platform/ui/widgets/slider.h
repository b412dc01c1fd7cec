/// A value within a range, set by dragging.
#pragma once

#include "platform/ui/image.h"
#include "platform/ui/widgets/selectable.h"
#include "platform/ui/widgets/widget_event.h"

class Text;

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiDirection direction = UiDirection::LeftToRight;
    /// The rectangle along which the pointer sets the value; by default the slider's own.
    Handle<SceneObject> track;
    /// Its fill amount follows the value.
    Handle<Image> fill;
    /// A child of the track that is moved along it.
    Handle<SceneObject> handle;
    /// Shows a whole number as it is, and any other value as a percentage of the range.
    Handle<Text> valueText;
    WidgetEvent<float> onValueChanged;
    KORDO_FIELDS_WITH_BASE(Selectable, minValue, maxValue, wholeNumbers, value, direction, track, fill, handle,
                           valueText, onValueChanged)

    float Value() const { return value; }
    /// Clamps, rounds a whole number, and fires the event if the value changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// 0..1 over the range.
    float NormalizedValue() const { return Math::InverseLerp(minValue, maxValue, value); }
    void SetNormalizedValue(float fraction) { SetValue(Math::Lerp(minValue, maxValue, fraction)); }

    bool Accepts(UiEventType type) const override;
    void OnUiEvent(UiEventType type, const PointerEvent& event) override;
    void OnLateFrame() override;

private:
    void Show();

    float value = 0;
};
