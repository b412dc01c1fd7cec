/// A widget that is clicked.
#pragma once

#include "platform/ui/widgets/selectable.h"
#include "platform/ui/widgets/widget_event.h"

class Button : public Selectable {
public:
    WidgetEvent<> onClick;
    KORDO_FIELDS_WITH_BASE(Selectable, onClick)

    /// Invokes `onClick` if the button is running and interactable.
    void Click();

    void OnUiEvent(UiEventType type, const PointerEvent& event) override;
};
