/*
 * Turns a ring of buttons about its z axis, one button and one entry per turn. GetSelectOnUp
 * changes the selection, the pictures and the click action at once, and OnFixedStep then rotates
 * the ring to match, refusing no input itself but holding Rolling set, which blocks another turn
 * until the ring rests. Each label's parent is its ball, which carries the background picture and
 * the click.
 */
#include "screens/menus/spin_ui.h"

#include "core/sound.h"
#include "platform/base/lists.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "services/progress/steam_achi.h"

bool SpinUI::IsComplete() const {
    return !MenuButtonDatas.empty() && !AllButtons.empty() && !HasItem(AllButtons, nullptr);
}

MenuOptions SpinUI::getNowSelectOption() const {
    return IsComplete() ? MenuButtonDatas[m_Index]._menuOptions : MenuOptions{};
}

void SpinUI::OnStart() {
    if (!IsComplete()) return;
    angle = NowAngle = Math::EulerAngles(Object().LocalRotation()).z;
    m_Index = MenuWheel::StartIndex(MenuButtonDatas);
    // The neighbour is drawn before the selected entry, so that the selected look wins if both
    // fall on the same button.
    Show(1, Neighbour(1), false);
    Show(0, m_Index, true);
}

int SpinUI::Neighbour(int step) const {
    const int next = MenuWheel::Wrap(m_Index + step, Count(MenuButtonDatas));
    const bool isLocked = MenuButtonDatas[next]._enableStatus == EnableStatus::ArcadeComplete &&
                          !SteamAchi::Instance().IsCompeletedArcadeMode();
    // A locked entry is stepped over in the direction of the turn: from 1 going down, a locked 2
    // leads to 3. Two locked entries must not be adjacent, as the one after is not tested.
    return isLocked ? MenuWheel::Wrap(next + step, Count(MenuButtonDatas)) : next;
}

void SpinUI::Show(int buttonIndex, int entryIndex, bool selected) {
    SceneObject& label = *AllButtons[MenuWheel::Wrap(buttonIndex, Count(AllButtons))];
    const MenuButtonData& entry = MenuButtonDatas[entryIndex];
    MenuWheel::SetPicture(&label, entry._sprite, true);
    label.SetLocalScale(Vector3(entry._scale));

    const SceneObject& ball = *label.Parent();
    MenuWheel::SetPicture(&ball, selected ? entry._ballSelect : entry._ballSprit);
    if (auto* image = ball.Get<Image>()) image->color = selected ? FullAlpha : HalfAlpha;
    if (selected) MenuWheel::BindClick(ball, entry._menuOptions);
}

bool SpinUI::GetSelectOnUp(bool isMoveUp) {
    if (Rolling || !IsComplete()) return false;
    Rolling = true;
    IsMoveUp = isMoveUp;
    turned = 0;

    const int step = isMoveUp ? -1 : 1;
    Show(ButtonObjIndex, m_Index, false);
    m_Index = Neighbour(step);
    ButtonObjIndex = MenuWheel::Wrap(ButtonObjIndex + step, Count(AllButtons));
    if (!isMoveUp) Show(ButtonObjIndex + 1, Neighbour(1), false);
    Show(ButtonObjIndex, m_Index, true);
    Kordo::PlaySound(MoveAudio);
    return true;
}

void SpinUI::OnFixedStep() {
    if (!Rolling) return;
    const float degrees = Speed * Time::FixedStep();
    turned += degrees;
    Rolling = turned < SpinAngle;
    // The last step takes its angle from the button's index, so overshoot does not add up over
    // many turns. This needs buttons that fill the circle: with six buttons at 60 degrees, going
    // up from button 0 ends at button 5 and 300 degrees, the same as -60.
    SetAngle(Rolling ? angle + (IsMoveUp ? -degrees : degrees)
                     : NowAngle + SpinAngle * static_cast<float>(ButtonObjIndex));
    if (!ButtonBack) return;
    // Read after the ring has been rotated, so the backing sits on the selected label's new place.
    // It is hidden during the turn.
    ButtonBack->SetPosition(AllButtons[ButtonObjIndex]->Position());
    ButtonBack->SetActive(!Rolling);
}

void SpinUI::SetAngle(float degrees) {
    angle = degrees;
    Object().SetLocalRotation(Math::Euler(0, 0, angle));
    // The balls turn the other way, so that their pictures stay upright.
    for (const Handle<SceneObject>& label : AllButtons) label->Parent()->SetLocalRotation(Math::Euler(0, 0, -angle));
}
