/*
 * Keeps one panel's fighter, colour and lock in step and shows them in its widgets. Two panels
 * clash when both fighter and colour are the same, and the steps here move one of them on.
 */
#include "screens/selection/custom_select_ui.h"

#include <fmt/format.h>

#include "fighters/character_info.h"
#include "platform/base/lists.h"
#include "screens/widgets/show.h"

int CustomSelectUI::SkinCount() const {
    return BaseCharacterInfo ? Count(BaseCharacterInfo->customSkin.CharacherSkins) : 0;
}

bool CustomSelectUI::Clashes(const CustomSelectUI& other) const {
    return BaseCharacterInfo == other.BaseCharacterInfo && NowSelectColor == other.NowSelectColor;
}

void CustomSelectUI::SetCharacter(const Ref<CharacterInfo>& character, const CustomSelectUI& other) {
    // Hovering the same fighter again keeps the colour already picked.
    if (std::exchange(BaseCharacterInfo, character) == character) return;
    NowSelectColor = 0;
    if (Clashes(other)) Step(1);
}

void CustomSelectUI::Step(int direction) {
    // With four skins, left from 0 gives (0 - 1 + 4) % 4 = 3; without the added count it would be
    // -1. A single skin stays at 0, so a clash can remain.
    if (const int count = SkinCount(); count > 0) NowSelectColor = (NowSelectColor + direction + count) % count;
}

void CustomSelectUI::StepBeside(CustomSelectUI& other, int direction) {
    Step(direction);
    if (!Clashes(other)) return;
    // A right step from 1 onto the other's 2 sends the other to 1, so they swap. If the other is
    // locked, this panel goes on to 3.
    if (other.LockColor) {
        Step(direction);
    } else {
        other.Step(-direction);
    }
}

void CustomSelectUI::SetReady(bool ready) {
    isReady = LockColor = ready;
    SetShown(ReadyObj, ready);
    SetShown(ColorGroup, !ready);
}

void CustomSelectUI::ChangeColorName() const {
    SetText(ColorName, NowSelectColor < SkinCount() ? fmt::format("{:02}", NowSelectColor + 1) : "");
}

void CustomSelectUI::CheckSkinCouldSelect() const {
    const bool isLocked =
        NowSelectColor < SkinCount() && !BaseCharacterInfo->customSkin.CharacherSkins[NowSelectColor].couldBeSelect;
    SetShown(Locker, isLocked);
    if (!lockMsgUI) return;
    if (isLocked) {
        lockMsgUI->Open(BaseCharacterInfo.get(), NowSelectColor);
    } else {
        lockMsgUI->Close();
    }
}
