/// One choice out of a list that opens when the widget is clicked.
#pragma once

#include <string>

#include "platform/ui/widgets/button.h"

class Text;

class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    Handle<Text> captionText;
    /// Switched off. An open list is a copy of it, drawn above everything else.
    Handle<SceneObject> list;
    /// A row within `list`, with a text below it. It is repeated for each option.
    Handle<Button> item;
    WidgetEvent<int> onValueChanged;
    KORDO_FIELDS_WITH_BASE(Selectable, options, value, captionText, list, item, onValueChanged)

    int Value() const { return value; }
    /// Clamps to the options, and fires the event if the value changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    /// Opens the list and selects the row of the current value. The rows lead only to each other.
    void Show();
    void Hide();
    bool IsOpen() const { return overlay && !overlay->IsBeingDestroyed(); }

    void OnUiEvent(UiEventType type, const PointerEvent& event) override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    SceneObject* CreateOverlay();
    void FillRows(Button& firstRow);

    int value = 0;
    Handle<SceneObject> overlay;
};
