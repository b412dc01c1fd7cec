/// The base of the widgets that can take the cursor.
#pragma once

#include <span>

#include "platform/ui/element.h"
#include "platform/ui/event_system.h"

class Selectable;

KORDO_ENUM(NavigationMode, None, Horizontal, Vertical, Automatic, Explicit);

struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    /// The targets of `Explicit`.
    Handle<Selectable> up;
    Handle<Selectable> down;
    Handle<Selectable> left;
    Handle<Selectable> right;
    KORDO_FIELDS(mode, up, down, left, right)
};

/// The tint of a widget's target graphic in each state.
struct WidgetColors {
    Color normalColor = Color::White();
    Color highlightedColor = Color::White();
    Color pressedColor{0.8f, 0.8f, 0.8f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.45f};
    KORDO_FIELDS(normalColor, highlightedColor, pressedColor, disabledColor)
};

class Selectable : public UiEventReceiver {
public:
    bool interactable = true;
    Navigation navigation;
    Handle<Graphic> targetGraphic;
    WidgetColors colors;
    KORDO_FIELDS(interactable, navigation, targetGraphic, colors)

    /// Shows it highlighted whatever is selected, for screens that keep a cursor of their own.
    bool marked = false;

    /// The running widgets, in the order in which they were enabled. Copy it before switching any on or off.
    static std::span<Selectable* const> All();

    /// Its own flag and those of the groups above it.
    bool IsInteractable() const;
    void Select();
    bool IsSelected() const;
    bool IsHovered() const { return hovered; }
    bool IsPressed() const { return pressed; }
    /// How highlighted it looks, 0..1. It eases between the states.
    float Glow() const { return glow; }

    /// The best interactable widget in a direction: near, and straight ahead of this one's edge. With a list, only
    /// those in it count.
    Selectable* FindSelectable(Vector3 direction) const { return FindSelectable(direction, All()); }
    Selectable* FindSelectable(Vector3 direction, std::span<Selectable* const> among) const;

    bool Accepts(UiEventType type) const override;
    void OnUiEvent(UiEventType type, const PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    bool hovered = false;
    bool pressed = false;
    float glow = 0;
};
