#include "screens/widgets/input_field_event.h"

#include "core/players.h"
#include "platform/ui/widgets/input_field.h"

void InputFieldEvent::OnStart() {
    field = Object().Get<InputField>();
    if (!field) return;
    // At once: the steps that follow in the same frame would otherwise read what is typed as presses.
    field->onBeginEdit.Subscribe(this, [] { Kordo::IsLockInput = true; });
    field->onEndEdit.Subscribe(this, [](const std::string& /*text*/) { Kordo::IsLockInput = false; });
}

/// By the focus and not by changes: a text that code sets is followed by no end of editing to lift the lock.
void InputFieldEvent::OnFrame() {
    if (field && field->IsFocused()) Kordo::IsLockInput = true;
}
