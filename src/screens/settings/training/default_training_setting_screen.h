/// The training page of the pause screen. Leaving it stores the options.
#pragma once

#include "screens/settings/settings_page.h"

class TrainingOptionsController;

class DefaultTrainingSettingScreen : public CursorScreen<> {
public:
    PageSounds sounds;
    /// The marker on the row under the cursor. Its parent has the height and place of the rows' parent.
    Handle<SceneObject> selectedBtnBack;
    KORDO_FIELDS_WITH_BASE(KordoScreen, sounds, selectedBtnBack)

    /// Both players move this one cursor.
    int nowSelectIndex = 0;

    void OnStart() override;
    void OnLateFrame() override;
    void OnHide() override;
    void CustomMoveCursor(const CursorPress& press) override;

private:
    void Leave();

    Handle<TrainingOptionsController> optionsController;
};
