/*
 * Rewrites the key hints in every late frame, so that changes to the hints or to the device in use
 * show without any notification. HintBar keeps a pool of rows that grows to the largest number of
 * hints so far, and it hides the surplus instead of destroying it. KeyText does the same for a
 * single text, while BackButton turns a click into a flag for the input code.
 */
#include "screens/widgets/hint_bar.h"

#include "input/tables/c_mobile_input.h"
#include "input/ui/kordo_screen.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace {

// Rows of the text table.
constexpr int ConfirmRow = 300;
constexpr int BackRow = 301;
constexpr int MoveRow = 302;
constexpr int ChangeRow = 303;
constexpr int StartRow = 304;
constexpr int TapRow = 305;

int UsualRow(MenuInput input) {
    switch (input) {
        case MenuInput::Cancel: return BackRow;
        case MenuInput::Start: return StartRow;
        case MenuInput::Up:
        case MenuInput::Down:
        case MenuInput::Vertical:
        case MenuInput::Move: return MoveRow;
        case MenuInput::Left:
        case MenuInput::Right:
        case MenuInput::Horizontal: return ChangeRow;
        default: return ConfirmRow;
    }
}

/// A finger has no keys: all that it can be told is to tap what it wants.
std::string CapOf(const HintBar::Hint& hint) {
    const InputDevice device = LastUsedDevice();
    if (device != InputDevice::Touch) return KeyLabel(hint.input, hint.player, device);
    const bool isTap = hint.input == MenuInput::Confirm || hint.input == MenuInput::Any;
    // An empty cap makes OnLateFrame hide the whole row, label included.
    return isTap ? LocalizedString(TapRow) : "";
}

}  // namespace

void HintBar::OnLateFrame() {
    // Decided apart from the rows: on touch a Cancel hint has no cap and so no row, but the button
    // still appears.
    if (backButton) {
        backButton->SetActive(
            std::any_of(hints.begin(), hints.end(), [](const Hint& hint) { return hint.input == MenuInput::Cancel; }));
    }
    if (!item) return;

    while (rows.size() < hints.size()) rows.emplace_back(Instantiate(item.Get(), item->Parent()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With three rows and one hint, rows 1 and 2 are hidden. The bounds test must come first,
        // as it guards hints[i].
        const bool isShown = i < hints.size() && !CapOf(hints[i]).empty();
        rows[i]->SetActive(isShown);
        if (isShown) Fill(*rows[i], hints[i]);
    }
}

/// Sizes the key cap and the row to their texts.
void HintBar::Fill(SceneObject& row, const Hint& hint) {
    const SceneObject* nameObject = row.FindChild("Key/Name");
    const SceneObject* labelObject = row.FindChild("Label");
    if (!nameObject || !labelObject) return;
    Text& name = *nameObject->Get<Text>();
    Text& label = *labelObject->Get<Text>();
    name.text = CapOf(hint);
    label.text = LocalizedString(hint.id != 0 ? hint.id : UsualRow(hint.input));

    Vector2& cap = nameObject->Parent()->Get<UiRect>()->size;
    // The cap is never narrower than it is high. At height 40 and font size 20, a name 12 wide
    // keeps 40, and one 70 wide gives 90.
    cap.x = std::max(cap.y, name.PreferredSize().x + name.fontSize);
    row.Get<UiRect>()->size.x = cap.x + label.fontSize / 2 + label.PreferredSize().x;
}

void KeyText::OnLateFrame() {
    if (auto* text = Object().Get<Text>()) text->text = KeyLabel(input, player, LastUsedDevice());
}

void BackButton::OnCreate() {
    if (auto* button = Object().Get<Button>()) button->onClick.Subscribe([] { CMobileInput::BackBtnPress = true; });
}
