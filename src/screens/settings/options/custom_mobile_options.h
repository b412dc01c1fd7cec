/// The options of the touch profile: the language, the credits and the tutorial.
#pragma once

#include <array>

#include "screens/options_screen.h"
#include "screens/settings/options/game_options_controller.h"
#include "screens/settings/settings_page.h"

class Toggle;

class CustomMobileOptions : public CursorScreen<OptionsScreen> {
public:
    Ref<AudioClip> SelectAudio, CancelAudio;
    Handle<SceneObject> CreditsScreen, TutorialScreen;
    /// Toggle i stands for language i.
    std::array<Handle<Toggle>, OfferedLanguages> Lan_Toggles;
    Handle<SceneObject> RestoreBtn;
    KORDO_FIELDS_WITH_BASE(OptionsScreen, SelectAudio, CancelAudio, CreditsScreen, TutorialScreen, Lan_Toggles,
                           RestoreBtn)

    /// Stores that language and shows it everywhere.
    void OnToggleChange(int toggleIndex);
    void DoOpenCredits();
    void DoOpenTutorialScreen();
    void PressBackBtn();

    void OnStart() override;
    /// Player 1's cancel closes the open panel, or else the screen.
    void CustomMoveCursor(const CursorPress& press) override;
};
