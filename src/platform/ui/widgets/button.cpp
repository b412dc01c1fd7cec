/*
 * Sends pointer clicks and direct calls through the same check before `onClick` is invoked.
 */
#include "platform/ui/widgets/button.h"

void Button::Click() {
    if (IsRunning() && IsInteractable()) onClick.Invoke();
}

void Button::OnUiEvent(UiEventType type, const PointerEvent& event) {
    Selectable::OnUiEvent(type, event);
    if (type == UiEventType::PointerClick) Click();
}
