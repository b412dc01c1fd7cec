/// A window onto content that is larger than it, moved by dragging and the wheel. Put a Mask beside it.
#pragma once

#include "platform/ui/event_system.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/widget_event.h"

class ScrollView : public UiEventReceiver {
public:
    /// A child. It starts at the top left, and whatever is selected within it is brought into view.
    Handle<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    /// A bar, anchored to the top of its parent, that shows which part of the height is in view.
    Handle<UiRect> thumb;
    /// Units per notch of the wheel.
    float scrollSensitivity = 80;
    KORDO_FIELDS(content, horizontal, vertical, thumb, scrollSensitivity)

    /// Raised with the normalized position whenever that changes.
    Event<Vector2> onValueChanged;

    /// From (0, 0) with the content's bottom left in view to (1, 1) with its top right.
    Vector2 NormalizedPosition() const;
    /// Scrolls as little as it takes to show an object within the content.
    void Reveal(const SceneObject& object);

    bool Accepts(UiEventType type) const override;
    void OnUiEvent(UiEventType type, const PointerEvent& event) override;
    void OnLateFrame() override;

private:
    Vector2 Range() const;
    void ScrollTo(Vector2 distance);
    void ShowThumb();

    /// How far the view is from the content's top left: right and down.
    Vector2 scrolled{0};
    Handle<SceneObject> revealed;
};
