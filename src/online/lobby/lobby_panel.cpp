/*
 * Moves one cursor over a panel's items for two players and the pointer. DoFixedUpdate turns each
 * player's input into a MenuPress for CustomMoveCursor, which by default works an item's arrows
 * sideways and steps through the list vertically, while OnFrame lets the pointer and clicks choose
 * an item. Both ways end in ShowSelect, which sets SelectIndex and redraws the cursor.
 */
#include "online/lobby/lobby_panel.h"

#include "input/ui/kordo_screen_extensions.h"
#include "online/lobby/network_screen.h"
#include "platform/base/lists.h"
#include "platform/devices/devices.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"

namespace {

constexpr float DimmedAlpha = 0.49f;
constexpr float ClickEffectSeconds = 0.1f;
constexpr Color SelectedTextColor{1, 0.99215686f, 0.015686275f, 1};

// Accepts both spellings; null means that the item has no cursor of its own and ObjSelect serves
// it.
SceneObject* CursorOf(const SceneObject& item) {
    SceneObject* cursor = item.FindChild("Select");
    return cursor ? cursor : item.FindChild("select");
}

Button* ArrowOf(const SceneObject& item, int direction) {
    const SceneObject* arrow = item.FindChild(direction < 0 ? "Left" : "Right");
    return arrow ? arrow->Get<Button>() : nullptr;
}

}  // namespace

MenuPress MenuPress::Read(int player, const InputTable& previousInputs, const InputTable& currentInputs) {
    MenuPress press;
    const auto take = [&press](float x, float y, bool xDown, bool yDown, bool confirm, bool cancel, const auto&) {
        // An axis counts only with its down flag: -0.7 gives 0 - 1 = -1 with the flag, and 0
        // without it.
        const auto direction = [](float axis, bool isDown) { return isDown ? int{axis > 0} - int{axis < 0} : 0; };
        press = {direction(x, xDown), direction(y, yDown), confirm, cancel};
    };
    KordoScreenExtensions::SpecialNavigationSystem(nullptr, player, previousInputs, currentInputs, {take});
    return press;
}

void LobbyPanel::DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                               const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) {
    const MenuPress first = MenuPress::Read(1, player1PreviousInputs, player1CurrentInputs);
    CustomMoveCursor(first);
    // After a confirm or a cancel, the second player would act on what that left behind.
    if (!first.confirm && !first.cancel) {
        CustomMoveCursor(MenuPress::Read(2, player2PreviousInputs, player2CurrentInputs));
    }
}

void LobbyPanel::CustomMoveCursor(const MenuPress& press) {
    OptionUIAction(press.horizontal);
    // Up is positive in a press but items count downwards, so pressing up on item 2 becomes step
    // -1 and leads to item 1.
    SelectUIAction(-press.vertical, press);
}

void LobbyPanel::OnFrame() {
    const bool hasMoved = Devices::Frame().MouseDelta() != Vector2(0);
    for (int index = 0; index < Count(SelectItem); ++index) {
        auto* widget = SelectItem[index]->Get<Selectable>();
        if (!widget) continue;
        if (widget->IsSelected()) ShowSelect(index);
        // Hovering counts only while the mouse moves; otherwise a resting pointer would pull the
        // cursor back after each key press.
        if (hasMoved && widget->IsHovered()) MoveSelect(index);

        // A click also selects the widget, which would stay lit when the cursor moves on.
        const auto* field = dynamic_cast<InputField*>(widget);
        // A field that is being typed in keeps its selection.
        if (widget->IsSelected() && !(field && field->IsFocused())) EventSystem::Current()->SetSelected(nullptr);
    }
}

void LobbyPanel::InitSelect() {
    ShowSelect(SelectIndex);
    for (int index = 0; index < Count(SelectItem); ++index) {
        const bool isLast = index == Count(SelectItem) - 1;
        if (Button* button = ButtonAt(index)) {
            button->onClick.Subscribe(isLast ? NetworkScreen::PlayCancelAudio : NetworkScreen::PlaySelectAudio);
        }
        for (const int direction : {-1, 1}) {
            if (Button* arrow = ArrowOf(*SelectItem[index], direction)) {
                arrow->onClick.Subscribe(NetworkScreen::PlayMoveAudio);
            }
        }
    }
}

void LobbyPanel::ShowSelect(int aSelectIndex) {
    // An index outside the list, such as 0 in an empty one, changes nothing, so the indexing below
    // stays in range.
    if (!HasIndex(SelectItem, aSelectIndex)) return;
    SelectIndex = aSelectIndex;
    for (int index = 0; index < Count(SelectItem); ++index) {
        if (auto* widget = SelectItem[index]->Get<Selectable>()) widget->marked = index == SelectIndex;
        if (SceneObject* cursor = CursorOf(*SelectItem[index])) cursor->SetActive(index == SelectIndex);
    }
    if (!ObjSelect) return;
    // Hidden when the item draws its own cursor, so that two are not seen at once.
    ObjSelect->SetActive(!CursorOf(*SelectItem[SelectIndex]));
    ObjSelect->SetPosition(SelectItem[SelectIndex]->Position());
}

void LobbyPanel::MoveSelect(int aSelectIndex) {
    // SelectUIAction comes here even with step 0, and this test keeps such steps silent.
    if (aSelectIndex == SelectIndex) return;
    ShowSelect(aSelectIndex);
    NetworkScreen::PlayMoveAudio();
}

bool LobbyPanel::SelectUIAction(int step, const MenuPress& press) {
    if (press.cancel) {
        Cancel();
        NetworkScreen::PlayCancelAudio();
        return false;
    }
    if (SelectItem.empty()) return true;
    // Adding the count keeps the dividend from going negative: with 5 items, item 0 and step -1
    // give 4 % 5 = 4, and item 4 and step 1 give 10 % 5 = 0. A step must not go back by more than
    // the count.
    MoveSelect((SelectIndex + step + Count(SelectItem)) % Count(SelectItem));
    if (!press.confirm) return true;
    if (auto* field = SelectItem[SelectIndex]->Get<InputField>()) field->ActivateInputField();
    // The cursor has moved by now, so a direction and a confirm in the same step act on the newly
    // chosen item.
    if (Button* button = ButtonAt(SelectIndex)) button->Click();
    return true;
}

void LobbyPanel::OptionUIAction(int direction) {
    Button* arrow = direction != 0 && !SelectItem.empty() ? ArrowOf(*SelectItem[SelectIndex], direction) : nullptr;
    if (!arrow) return;
    arrow->Click();
    // A press during the effect still clicks the arrow, but starts no second routine, whose mark
    // the first would clear too early.
    if (!arrow->marked) NetworkScreen::Ins->StartRoutine(DoBtnClickEffect(arrow));
}

Routine LobbyPanel::DoBtnClickEffect(Handle<Button> aBtn) {
    aBtn->marked = true;
    co_await Wait::RealSeconds(ClickEffectSeconds);
    // The arrow may have been destroyed during the wait, so its handle is tested again.
    if (aBtn) aBtn->marked = false;
}

Button* LobbyPanel::ButtonAt(int index) const {
    return HasIndex(SelectItem, index) ? SelectItem[index]->Get<Button>() : nullptr;
}

void LobbyPanel::SetBtnInteractable(Button* aBtn, bool aInteractable) {
    SetBtnInteractable(aBtn, aInteractable, aInteractable);
}

// The two flags are independent, so a button can look dimmed and still be pressed, or the reverse.
void LobbyPanel::SetBtnInteractable(Button* aBtn, bool aInteractable, bool aColorEnable) {
    if (!aBtn) return;
    aBtn->interactable = aInteractable;
    const float alpha = aColorEnable ? 1 : DimmedAlpha;
    const SceneObject& object = aBtn->Object();
    if (auto* image = object.Get<Image>()) image->tint.a = alpha;
    for (SceneObject* child : object.Children()) {
        // Each child gets its own group because one on the button itself would dim the cursor as
        // well.
        if (child != CursorOf(object)) child->GetOrAdd<CanvasGroup>()->alpha = alpha;
    }
}

void LobbyPanel::SetSelectUIText(const SceneObject& aSelectObj, bool isSel) {
    // The item's own text takes precedence over its child "Str"; with neither, nothing happens.
    const SceneObject* holder = aSelectObj.Get<Text>() ? &aSelectObj : aSelectObj.FindChild("Str");
    if (Text* text = holder ? holder->Get<Text>() : nullptr) text->color = isSel ? SelectedTextColor : Color::White();
}
