/*
 * Runs a text panel that works with a keyboard, a pointer or a pad. Init copies one key per
 * character into SelectItem, which then holds the field, the character keys, any other buttons and
 * finally confirm and cancel; cursor movement and relabelling rely on that order. Keys and typing
 * both edit the input field, and confirming hands its value to the callback given to Show.
 */
#include "online/lobby/text_entry_panel.h"

#include "input/ui/kordo_screen_extensions.h"
#include "input/ui/menu_input.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/devices/devices.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"

namespace {

constexpr int FieldItem = 0;
constexpr int FirstKeyItem = 1;
constexpr int ClosingItemCount = 2;

Text& LabelOf(const SceneObject& key) { return *key.FindChild("Label")->Get<Text>(); }

}  // namespace

void TextEntryPanel::Init() {
    // The keys must be in SelectItem before the selection is set up.
    MakeKeys();
    InitSelect();
}

void TextEntryPanel::MakeKeys() {
    for (int index = 0; index < Count(characters); ++index) {
        const char character = characters[index];
        SceneObject* key = Instantiate(characterKey.Get(), characterKey->Parent());
        key->name = std::string("Key_") + character;
        key->SetSiblingIndex(index);
        key->SetActive(true);
        // The case is looked up when the key is pressed, so shift needs no new subscription.
        key->Get<Button>()->onClick.Subscribe(
            this, [this, character] { InputObj->SetValue(InputObj->Value() + Cased(character)); });
        LabelOf(*key).text = Cased(character);
        // Keeps the characters in order behind the field: 'a' becomes item 1, 'b' item 2, and the
        // buttons that follow move back.
        SelectItem.insert(SelectItem.begin() + FirstKeyItem + index, key);
    }
}

std::string TextEntryPanel::Cased(char character) const {
    const std::string text(1, character);
    return isShifted ? ToUpper(text) : text;
}

void TextEntryPanel::Show(OnText aOnConfirmClick, bool aIsConfirmClose) {
    OnConfirmClick = std::move(aOnConfirmClick);
    FIsConfirmClose = aIsConfirmClose;
    Object().SetActive(true);
    ShowSelect(FieldItem);
}

void TextEntryPanel::OnConfirmButton() {
    // The callback runs while the panel is still open. With FIsConfirmClose false, closing is left
    // to the callback.
    if (OnConfirmClick) OnConfirmClick(InputObj->Value());
    if (FIsConfirmClose) Object().SetActive(false);
}

void TextEntryPanel::OnShiftKey() {
    isShifted = !isShifted;
    for (int index = 0; index < Count(characters); ++index) {
        LabelOf(*SelectItem[FirstKeyItem + index]).text = Cased(characters[index]);
    }
}

void TextEntryPanel::OnDeleteKey() {
    // Works on code points, so a character of several bytes, such as "é" with two, goes as a
    // whole.
    std::u32string text = DecodeUtf8(InputObj->Value());
    if (!text.empty()) text.pop_back();
    InputObj->SetValue(EncodeUtf8(text));
}

void TextEntryPanel::OnClearKey() { InputObj->SetValue(""); }

void TextEntryPanel::CustomMoveCursor(const MenuPress& press) {
    if (press.confirm && SelectIndex == FieldItem) {
        // A pad cannot type into the field, so confirming there leads to the first on-screen key
        // instead.
        if (LastUsedDevice() == InputDevice::Pad) return MoveSelect(FirstKeyItem);
        // Keys that came with the choosing press on a slow frame were typed after it, and belong to the field.
        return InputObj->ActivateInputField();
    }
    if (press.horizontal != 0 || press.vertical != 0) {
        MoveAmongItems(press.vertical != 0 ? Vector2(0, press.vertical) : Vector2(press.horizontal, 0));
    }
    SelectUIAction(0, press);
}

void TextEntryPanel::MoveAmongItems(Vector2 direction) {
    std::vector<Selectable*> widgets;
    // One entry per item in the same order, so an index found here is also the index in
    // SelectItem.
    for (const SceneObject* item : SelectItem) widgets.push_back(item->Get<Selectable>());
    const Selectable* next =
        KordoScreenExtensions::FindSelectable(SelectItem[SelectIndex], {direction, 0}, true, widgets);
    if (next) MoveSelect(IndexOf(widgets, next));
}

void TextEntryPanel::OnFrame() {
    // While the player types, the game's inputs are locked, so the ways out of the field are read from the devices.
    const Devices::DeviceState& keys = Devices::Frame();
    const bool isDone =
        keys.KeyDown(KeyCode::Return) || keys.KeyDown(KeyCode::KeypadEnter) || keys.KeyDown(KeyCode::Tab);
    if (InputObj->IsFocused() && (isDone || LastUsedDevice() == InputDevice::Pad)) InputObj->DeactivateInputField();
    LobbyPanel::OnFrame();
    // Goes to the confirm button: with 40 items, index 38. Tested after the base step, so a
    // selection that has already left the field stays where it is.
    if (isDone && SelectIndex == FieldItem) MoveSelect(Count(SelectItem) - ClosingItemCount);
}
