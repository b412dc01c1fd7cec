/// Paged help on the controls and the rules: over the main menu at the first launch, in the options, or in the pause.
#pragma once

#include "screens/settings/settings_page.h"

class Button;

class CustomTutorialScreen : public CursorScreen<> {
public:
    PageSounds sounds;
    std::vector<Handle<SceneObject>> Pages;
    /// The page counter.
    Handle<Text> DisplayPage;
    /// Shown only at the first launch.
    Handle<SceneObject> firstOpenBack;
    /// The back button and its label. It works on every page, as the cancel key does, and so looks it.
    Handle<Button> BackBtn;
    Handle<Text> BackBtnText;
    KORDO_FIELDS_WITH_BASE(KordoScreen, sounds, Pages, DisplayPage, firstOpenBack, BackBtn, BackBtnText)

    int pageIndex = 0;

    /// The mode of the first launch, which welcomes the player.
    void IsFirstOpen();
    /// Turns the page, and wraps around at the ends.
    void DoPressArrowBtn(bool isRight);
    void DoPressBackBtn();

    void OnStart() override;
    /// The next visit starts on the first page.
    void OnDisable() override { UpdateDisplayPage(0); }
    void CustomMoveCursor(const CursorPress& press) override;

private:
    void UpdateDisplayPage(int nexPageIndex);
    void Leave();
};
