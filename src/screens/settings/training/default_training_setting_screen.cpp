/*
 * Moves the cursor over the rows of the training page and stores the options on the way out.
 * Presses change nowSelectIndex or the value of its row, and each late frame puts the marker
 * beside that row. OnStart has to find the options controller first, as there are no rows without
 * it.
 */
#include "screens/settings/training/default_training_setting_screen.h"

#include "core/sound.h"
#include "core/subsystems.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/base/lists.h"
#include "platform/ui/canvas.h"
#include "screens/settings/training/training_options_controller.h"

namespace {

constexpr float MarkerX = -215;
constexpr float MarkerRise = 10;

}  // namespace

void DefaultTrainingSettingScreen::OnStart() {
    KordoScreen::OnStart();
    optionsController = Object().GetInChildren<TrainingOptionsController>();
}

void DefaultTrainingSettingScreen::OnHide() {
    KordoScreen::OnHide();
    nowSelectIndex = 0;
}

void DefaultTrainingSettingScreen::OnLateFrame() {
    ClearSelection();
    if (!selectedBtnBack || !optionsController || !HasIndex(optionsController->TrainingOptions, nowSelectIndex)) return;
    // The layout has to be up to date before the row's height is read from it.
    Canvas::UpdateLayouts();
    const float rowY = optionsController->TrainingOptions[nowSelectIndex]->Object().LocalPosition().y;
    selectedBtnBack->SetLocalPosition({MarkerX, rowY + MarkerRise, 0});
}

void DefaultTrainingSettingScreen::CustomMoveCursor(const CursorPress& press) {
    const int rowCount = optionsController ? Count(optionsController->TrainingOptions) : 0;
    if (rowCount > 0 && (press.rows != 0 || press.horizontal != 0)) {
        // Wraps at both ends: with 9 rows, up from row 0 gives (0 - 1 + 9) % 9 = 8.
        nowSelectIndex = (nowSelectIndex + press.rows + rowCount) % rowCount;
        if (press.horizontal != 0)
            optionsController->TrainingOptions[nowSelectIndex]->OnButtonClick(press.horizontal < 0);
        Kordo::PlaySound(sounds.moveCursorSound);
    }
    // Handled last, so that a value changed by the same press is stored too.
    if (press.cancelButtonDown) Leave();
}

void DefaultTrainingSettingScreen::Leave() {
    Kordo::PlaySound(sounds.cancelSound);
    if (Kordo::trainingModeSettingController) Kordo::trainingModeSettingController->SaveDatas();
    PlayerPrefsMgr::Save();
    ReturnToPauseMenu(*this);
}
