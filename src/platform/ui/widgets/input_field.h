/// One line of text that the player types.
#pragma once

#include <string>

#include "platform/ui/widgets/selectable.h"
#include "platform/ui/widgets/widget_event.h"

class Text;

KORDO_ENUM(InputContentType, Standard, Digits, Alphanumeric, Password);

class InputField : public Selectable {
public:
    Handle<Text> textComponent;
    /// Shown while the field is empty.
    Handle<SceneObject> placeholder;
    /// A child of the text's object, anchored to its left, that blinks where the next character goes.
    Handle<SceneObject> caret;
    InputContentType contentType = InputContentType::Standard;
    /// In characters; 0 sets no limit.
    int characterLimit = 0;
    WidgetEvent<const std::string&> onValueChanged;
    /// Fired whenever the field loses the focus: by return or escape, by a click elsewhere, or by being hidden.
    WidgetEvent<const std::string&> onEndEdit;
    KORDO_FIELDS_WITH_BASE(Selectable, text, textComponent, placeholder, caret, contentType, characterLimit,
                           onValueChanged, onEndEdit)

    const std::string& Value() const { return text; }
    /// Drops what the content type and the limit forbid, and fires the event if the text changes.
    void SetValue(const std::string& newText);

    bool IsFocused() const { return focused; }
    /// Selects the field and starts editing. Of the current frame, it takes only the text typed after the key press
    /// that chose it, and no other key.
    void ActivateInputField();
    /// Raised when editing starts, before any key is typed into the field.
    Event<> onBeginEdit;
    void DeactivateInputField();
    /// In characters. Typing replaces what lies between the two; the caret is at the focus position.
    int selectionAnchorPosition = 0;
    int selectionFocusPosition = 0;

    bool Accepts(UiEventType type) const override;
    void OnUiEvent(UiEventType type, const PointerEvent& event) override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void ReadKeyboard();
    void ReplaceSelection(const std::u32string& typed);
    void MoveCaret(int position);
    std::u32string Filtered(const std::u32string& characters) const;
    void Show();

    std::string text;
    bool focused = false;
    std::int64_t focusFrame = -1;
    std::int64_t lastReadFrame = -1;
    /// What the frame in which editing began had typed after the press that chose the field.
    std::string typedAfterChoice;
};
