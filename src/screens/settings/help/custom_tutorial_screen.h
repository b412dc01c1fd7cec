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
    Handle<Button> BackBtn;
    Handle<Text> BackBtnText;
    KORDO_FIELDS_WITH_BASE(KordoScreen, sounds, Pages, DisplayPage, firstOpenBack, BackBtn, BackBtnText)

    int pageIndex = 0;

    /// The mode of the first launch: the back button is locked until the last page has been shown.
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
    void SetBackLocked(bool locked);
    void Leave();
};
