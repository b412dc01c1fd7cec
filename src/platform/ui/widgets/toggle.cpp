/*
 * Switches toggles and keeps a group to one that is on. Groups store no members but search the
 * running widgets each time. Both setters and clicks go through Change, which settles the group
 * before it shows the result and notifies.
 */
#include "platform/ui/widgets/toggle.h"

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> members;
    for (Selectable* widget : Selectable::All()) {
        auto* toggle = dynamic_cast<Toggle*>(widget);
        if (toggle && toggle->group == this) members.push_back(toggle);
    }
    return members;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : Members()) {
        if (toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void Toggle::SetOn(bool value) { Change(value, true); }

void Toggle::SetOnWithoutNotify(bool value) { Change(value, false); }

void Toggle::Change(bool value, bool notify) {
    if (isOn == value) return;
    // Set before the others go off: each of them then finds this one active and may switch off,
    // even where the group forbids having none.
    isOn = value;

    if (group && value) {
        for (Toggle* other : group->Members()) {
            if (other != this) other->Change(false, notify);
        }
    } else if (group && IsRunning() && !group->allowSwitchOff && !group->ActiveToggle()) {
        // The last one on in such a group goes straight back on, with no event.
        isOn = true;
        return;
    }
    Show();
    if (notify) onValueChanged.Invoke(value);
}

void Toggle::Show() {
    if (graphic) graphic->SetActive(isOn);
}

void Toggle::OnUiEvent(UiEventType type, const PointerEvent& event) {
    Selectable::OnUiEvent(type, event);
    if (type == UiEventType::PointerClick && IsInteractable()) SetOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Show();
}
