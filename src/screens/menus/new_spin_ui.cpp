/*
 * Runs a sliding column in which a few buttons stand for a circular list of entries. m_Index and
 * BtnIndex name the middle entry and the middle button, and the other places are found as offsets
 * from them, wrapped separately. A turn moves both indices at once, refills the button that
 * changes ends and sets a target height; the fixed steps then slide the group there, and further
 * turns are refused until it arrives. Clicks reach the main menu through the actions bound by
 * Fill.
 */
#include "screens/menus/new_spin_ui.h"

#include <algorithm>

#include "core/sound.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "platform/ui/widgets/button.h"
#include "screens/widgets/localized_text.h"

namespace {

void SetLocalY(SceneObject& object, float y) { object.SetLocalPosition({object.LocalPosition().x, y, 0}); }

/// How far beyond the far end a button that comes round is placed, whatever the spacing of the entries.
constexpr float ReturningButtonGap = 200;

/// The list's value at a fractional position; the last one beyond its end.
float Sample(const std::vector<float>& values, float position) {
    if (values.empty()) return 1;
    const int last = Count(values) - 1;
    const int index = std::min(Math::FloorToInt(position), last);
    // With values 1, 0.8 and 0.5, position 1.5 lies halfway between the last two and gives 0.65.
    // Past the end both samples are the last value.
    return Math::Lerp(values[index], values[std::min(index + 1, last)], position - static_cast<float>(index));
}

}  // namespace

void NewSpinUI::OnCreate() {
    if (!IsComplete()) return Log::Error("The menu wheel on {} lacks buttons or entries", Object().Path());
    m_Index = MenuWheel::StartIndex(MenuButtonDatas);
    // The middle of the list: with five buttons this is 2, and offsets -2 to 2 reach buttons 0 to
    // 4.
    BtnIndex = Reach();
    currentTransformY = GroupObject->LocalPosition().y;
    InitButtons();
}

bool NewSpinUI::IsComplete() const {
    return GroupObject && !MenuButtonDatas.empty() && !AllButtons.empty() && !HasItem(AllButtons, nullptr);
}

int NewSpinUI::Reach() const { return Count(AllButtons) / 2; }

SceneObject& NewSpinUI::ButtonAt(int offset) const {
    return *AllButtons[MenuWheel::Wrap(BtnIndex + offset, Count(AllButtons))];
}

const MenuButtonData& NewSpinUI::EntryAt(int offset) const {
    // There may be fewer entries than buttons, in which case an entry shows more than once: of
    // three entries with the first selected, offsets -2 and 1 both show the second.
    return MenuButtonDatas[MenuWheel::Wrap(m_Index + offset, Count(MenuButtonDatas))];
}

MenuOptions NewSpinUI::getNowSelectOption() const { return IsComplete() ? EntryAt(0)._menuOptions : MenuOptions{}; }

void NewSpinUI::InitButtons() {
    for (int offset = -Reach(); offset <= Reach(); ++offset) Fill(offset);
    MarkSelected(true);
}

void NewSpinUI::Fill(int offset) {
    const SceneObject& button = ButtonAt(offset);
    const MenuButtonData& entry = EntryAt(offset);
    MenuWheel::SetPicture(&button, entry._ballSprit);
    if (!button.Children().empty()) MenuWheel::SetPicture(button.Children().front(), entry._sprite, true);
    if (auto* title = button.GetInChildren<LocalizedText>()) title->id = entry._title;
    MenuWheel::BindClick(button, entry._menuOptions);
}

void NewSpinUI::MarkSelected(bool selected) {
    const MenuButtonData& entry = EntryAt(0);
    MenuWheel::SetPicture(&ButtonAt(0), selected ? entry._ballSelect : entry._ballSprit);
    if (auto* button = ButtonAt(0).Get<Button>()) button->SetEnabled(selected);
    if (!description) return;
    description->id = entry._description;
    description->Object().SetActive(selected);
}

bool NewSpinUI::GetSelectOnUp(bool isMoveUp) {
    if (Rolling || !IsComplete()) return false;
    Rolling = true;
    const int step = isMoveUp ? -1 : 1;
    const float distance = static_cast<float>(step) * MoveSpacing;
    currentTransformY += distance;

    // Must come before the indices move, while offset 0 still means the button and entry being
    // left.
    MarkSelected(false);
    m_Index = MenuWheel::Wrap(m_Index + step, Count(MenuButtonDatas));
    BtnIndex = MenuWheel::Wrap(BtnIndex + step, Count(AllButtons));
    const int newEnd = step * Reach();
    // Going up with five buttons and button 2 in the middle, button 1 becomes the middle and
    // offset -2 wraps to button 4, which was at the bottom. It is placed 200 above button 0, until
    // now the top one, and filled with the entry that belongs there.
    SetLocalY(ButtonAt(newEnd),
              ButtonAt(newEnd - step).LocalPosition().y - static_cast<float>(step) * ReturningButtonGap);
    Fill(newEnd);
    MarkSelected(true);
    Kordo::PlaySound(MoveAudio);
    return true;
}

void NewSpinUI::DoInvokeBtn() {
    if (const Button* button = IsComplete() ? ButtonAt(0).Get<Button>() : nullptr) button->onClick.Invoke();
}

void NewSpinUI::OnFixedStep() {
    if (!Rolling) return;
    const float y = Math::MoveTowards(GroupObject->LocalPosition().y, currentTransformY, Speed * Time::FixedStep());
    SetLocalY(*GroupObject, y);
    // An exact comparison is enough, because MoveTowards ends on the target itself instead of
    // passing it.
    Rolling = y != currentTransformY;
    if (!Rolling) FixAngle();
}

void NewSpinUI::FixAngle() {
    if (!GroupObject) return;
    // The target is snapped along with the position, since the next turn adds its distance to it.
    // A group resting at 199.9 is put at 200.
    currentTransformY = MenuWheel::RestingHeight(GroupObject->LocalPosition().y);
    SetLocalY(*GroupObject, currentTransformY);
}

void WheelFalloff::Adjust(Look& look) const {
    const auto* wheel = Object().GetInParents<NewSpinUI>();
    if (!wheel) return;
    // Measured from the wheel, not from the sliding group, so that the look changes smoothly while
    // the buttons move.
    const float height = wheel->Object().WorldToLocal(Object().Position()).y;
    const float entriesAway = Math::Abs(height) / wheel->MoveSpacing;
    look.scale *= Sample(scales, entriesAway);
    look.alpha *= Sample(alphas, entriesAway);
    look.offset.x += height * slant;
}
