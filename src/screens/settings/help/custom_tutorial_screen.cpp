/*
 * Turns the pages of the help and closes it in the way its surroundings need. pageIndex is the one
 * state, and UpdateDisplayPage sets it together with the visible page and the counter, so page
 * changes have to go through there.
 */
#include "screens/settings/help/custom_tutorial_screen.h"

#include <fmt/core.h>

#include "core/sound.h"
#include "input/tables/c_mobile_input.h"
#include "platform/base/lists.h"
#include "platform/ui/text.h"
#include "screens/widgets/show.h"

void CustomTutorialScreen::OnStart() {
    KordoScreen::OnStart();
    UpdateDisplayPage(pageIndex);
}

void CustomTutorialScreen::IsFirstOpen() { SetShown(firstOpenBack, true); }

void CustomTutorialScreen::UpdateDisplayPage(int nexPageIndex) {
    pageIndex = nexPageIndex;
    for (int i = 0; i < Count(Pages); ++i) SetShown(Pages[i], i == pageIndex);
    if (DisplayPage) DisplayPage->text = fmt::format("{0} / {1}", pageIndex + 1, Pages.size());
}

void CustomTutorialScreen::DoPressArrowBtn(bool isRight) {
    if (Pages.empty()) return;
    Kordo::PlaySound(sounds.moveCursorSound);
    // Adding the count keeps the remainder from going negative: with 5 pages, left from page 0
    // gives (0 - 1 + 5) % 5 = 4.
    UpdateDisplayPage((pageIndex + (isRight ? 1 : -1) + Count(Pages)) % Count(Pages));
}

void CustomTutorialScreen::DoPressBackBtn() { CMobileInput::BackBtnPress = true; }

void CustomTutorialScreen::CustomMoveCursor(const CursorPress& press) {
    if (press.horizontal != 0) DoPressArrowBtn(press.horizontal > 0);
    if (press.cancelButtonDown) Leave();
}

void CustomTutorialScreen::Leave() {
    Kordo::PlaySound(sounds.cancelSound);
    switch (StatusOf(*this)) {
        case NowProcessStatus::InGame: return ReturnToPauseMenu(*this);
        // Only hidden here, so that the options can open it again.
        case NowProcessStatus::OptionSetting: return Object().SetActive(false);
        case NowProcessStatus::Menu: return Object().Destroy();
        default: return UpdateDisplayPage(0);
    }
}
