/// A switch, and groups of switches of which one is on.
#pragma once

#include "platform/ui/widgets/selectable.h"
#include "platform/ui/widgets/widget_event.h"

class Toggle;

/// Its members are the running toggles that name it as their `group`.
class ToggleGroup : public Component {
public:
    /// Whether the toggle that is on can be switched off.
    bool allowSwitchOff = false;
    KORDO_FIELDS(allowSwitchOff)

    std::vector<Toggle*> Members() const;
    Toggle* ActiveToggle() const;
};

class Toggle : public Selectable {
public:
    /// Shown only while the toggle is on.
    Handle<SceneObject> graphic;
    Handle<ToggleGroup> group;
    WidgetEvent<bool> onValueChanged;
    KORDO_FIELDS_WITH_BASE(Selectable, isOn, graphic, group, onValueChanged)

    bool IsOn() const { return isOn; }
    /// Fires the event if the value changes; in a group, the event of the toggle that goes off comes first.
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value);

    void OnUiEvent(UiEventType type, const PointerEvent& event) override;
    void OnEnable() override;

private:
    void Change(bool value, bool notify);
    void Show();

    bool isOn = false;
};
