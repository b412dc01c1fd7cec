/*
 * Edits one line of text by decoding it to characters, changing those and encoding them again, so
 * that positions and limits count characters and not bytes. Events start and end editing, and
 * while it lasts each UpdateSelected leads to the keyboard. Typed changes pass through SetValue,
 * which filters, cuts and notifies. The late frame then redraws the text, placeholder and caret
 * from the stored state.
 */
#include "platform/ui/widgets/input_field.h"

#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/devices/devices.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"
#include "platform/ui/text/text_layout.h"

namespace {

constexpr float BlinkSeconds = 1;

// Standard and Password share the last line, which drops control characters such as tab and line
// break. Letters are ASCII only, so Alphanumeric refuses "é".
bool Allows(InputContentType type, char32_t character) {
    const bool isDigit = character >= U'0' && character <= U'9';
    const bool isLetter = (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
    if (type == InputContentType::Digits) return isDigit;
    if (type == InputContentType::Alphanumeric) return isDigit || isLetter;
    return character >= U' ' && character != U'\x7f';
}

/// Where the character at that position begins.
float CaretX(const TextLayout& layout, int position) {
    // A position indexes the glyphs directly, which relies on one glyph per character. Past the
    // last one the caret stands at that glyph's right end: with three glyphs, position 3 gives the
    // third's origin plus its advance.
    if (HasIndex(layout.glyphs, position)) return layout.glyphs[position].origin.x;
    return layout.glyphs.empty() ? layout.bounds.x : layout.glyphs.back().origin.x + layout.glyphs.back().advance;
}

}  // namespace

std::u32string InputField::Filtered(const std::u32string& characters) const {
    std::u32string allowed = characters;
    std::erase_if(allowed, [this](char32_t character) { return !Allows(contentType, character); });
    return allowed;
}

void InputField::SetValue(const std::string& newText) {
    std::u32string characters = Filtered(DecodeUtf8(newText));
    // Cut after filtering, so forbidden characters use up no room: with Digits and a limit of 3,
    // "1a2b34" becomes "123".
    if (characterLimit > 0 && Count(characters) > characterLimit) characters.resize(characterLimit);
    const std::string accepted = EncodeUtf8(characters);
    if (accepted == text) return;
    // Stored before the event, so a listener that reads Value() finds the new text.
    text = accepted;
    onValueChanged.Invoke(accepted);
}

void InputField::ActivateInputField() {
    if (focused || !IsRunning() || !IsInteractable()) return;
    // Set before Select() and the event, so a nested call returns at the check above.
    focused = true;
    focusFrame = Time::FrameCount();
    typedAfterChoice = Devices::TextTypedAfterPress(Devices::Step());
    MoveCaret(Count(DecodeUtf8(text)));
    Select();
    onBeginEdit.Raise();
}

void InputField::DeactivateInputField() {
    // The flag drops before the event, which therefore fires once per edit even if a listener
    // calls back. The copy keeps the argument stable if a listener sets a new text.
    if (std::exchange(focused, false)) onEndEdit.Invoke(std::string(text));
}

bool InputField::Accepts(UiEventType type) const {
    return type == UiEventType::UpdateSelected || Selectable::Accepts(type);
}

void InputField::OnUiEvent(UiEventType type, const PointerEvent& event) {
    // The base goes first, so a press selects the field; only the click that completes it starts
    // editing.
    Selectable::OnUiEvent(type, event);
    if (type == UiEventType::PointerClick) ActivateInputField();
    if (type == UiEventType::Deselect) DeactivateInputField();
    if (type == UiEventType::UpdateSelected && focused) ReadKeyboard();
}

void InputField::ReadKeyboard() {
    // A second call within a frame returns here, or the same typed text would go in twice.
    if (std::exchange(lastReadFrame, Time::FrameCount()) == Time::FrameCount()) return;
    using Devices::KeyTyped;

    // The key that chose the field may be one that ends editing, such as return.
    const bool isFirstFrame = focusFrame == Time::FrameCount();
    const std::string& typed = isFirstFrame ? typedAfterChoice : Devices::TypedText();
    if (!typed.empty()) ReplaceSelection(DecodeUtf8(typed));
    if (isFirstFrame) return;
    if (KeyTyped(KeyCode::Backspace) || KeyTyped(KeyCode::Delete)) {
        if (selectionAnchorPosition == selectionFocusPosition) {
            // With nothing selected, the selection is stretched over one neighbour and then
            // erased. From 3, backspace takes 2 to 3 and delete 3 to 4. At either end the position
            // leaves the text and ReplaceSelection clamps it back, erasing nothing.
            selectionFocusPosition += KeyTyped(KeyCode::Backspace) ? -1 : 1;
        }
        ReplaceSelection({});
    }
    if (KeyTyped(KeyCode::LeftArrow)) MoveCaret(selectionFocusPosition - 1);
    if (KeyTyped(KeyCode::RightArrow)) MoveCaret(selectionFocusPosition + 1);
    if (KeyTyped(KeyCode::Home)) MoveCaret(0);
    // This counts bytes, which is never less than the characters; MoveCaret clamps it to the true
    // end.
    if (KeyTyped(KeyCode::End)) MoveCaret(Count(text));

    const Devices::DeviceState& keys = Devices::Frame();
    if (keys.KeyDown(KeyCode::Return) || keys.KeyDown(KeyCode::KeypadEnter) || keys.KeyDown(KeyCode::Escape)) {
        // Comes after the edits, so onEndEdit includes what was typed in this frame. The field
        // stays selected.
        DeactivateInputField();
    }
}

void InputField::ReplaceSelection(const std::u32string& typed) {
    std::u32string characters = DecodeUtf8(text);
    // The anchor may lie on either side of the focus, and SetValue may have shortened the text
    // since they were set, hence the ordering and the clamps.
    const int from = Math::Clamp(std::min(selectionAnchorPosition, selectionFocusPosition), 0, Count(characters));
    const int to = Math::Clamp(std::max(selectionAnchorPosition, selectionFocusPosition), 0, Count(characters));
    characters.erase(from, to - from);

    std::u32string inserted = Filtered(typed);
    // Cut to the room left before inserting, or SetValue would cut the tail of the old text
    // instead. With a limit of 5, typing "xy" after the "a" of "abcd" gives "axbcd" and caret 2.
    // The maximum keeps a text already over the limit from producing a negative length.
    if (characterLimit > 0) inserted = inserted.substr(0, std::max(characterLimit - Count(characters), 0));
    characters.insert(from, inserted);
    selectionAnchorPosition = selectionFocusPosition = from + Count(inserted);
    SetValue(EncodeUtf8(characters));
}

void InputField::MoveCaret(int position) {
    selectionAnchorPosition = selectionFocusPosition = Math::Clamp(position, 0, Count(DecodeUtf8(text)));
}

void InputField::OnLateFrame() {
    Selectable::OnLateFrame();
    Show();
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text.empty() && !focused);
    if (!textComponent) return;
    textComponent->richText = false;
    // One asterisk per character, so caret positions fit the masked text too.
    textComponent->text = contentType == InputContentType::Password ? std::string(DecodeUtf8(text).size(), '*') : text;
    if (!caret) return;

    // Lit for the first half of each period: from 3.0 to 3.5 seconds, then dark until 4.0.
    caret->SetActive(focused && Math::Repeat(Time::Real(), BlinkSeconds) < BlinkSeconds / 2);
    if (!focused) return;
    Vector3 position = caret->LocalPosition();
    position.x = CaretX(textComponent->Layout(), selectionFocusPosition);
    caret->SetLocalPosition(position);
}

void InputField::OnDisable() {
    // Before the base, so onEndEdit fires while the widget is still among the running ones.
    DeactivateInputField();
    Selectable::OnDisable();
}
