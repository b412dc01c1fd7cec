/*
 * Handles the language toggles and the two panels of the touch options. A new language is stored
 * and saved first, and then the texts of this screen, the tutorial and the main menu are set
 * again.
 */
#include "screens/settings/options/custom_mobile_options.h"

#include "core/sound.h"
#include "foundation/player_prefs_mgr.h"
#include "input/tables/c_mobile_input.h"
#include "platform/base/lists.h"
#include "platform/ui/widgets/toggle.h"
#include "screens/screen_switch.h"
#include "screens/widgets/show.h"

void CustomMobileOptions::OnStart() {
    Kordo::AddShowScreen(this);
    KordoScreen::OnStart();
    const int language = OptionHelper::GetLanuageValueIndex();
    // Set silently, because showing the stored language is not a change by the player.
    if (HasIndex(Lan_Toggles, language) && Lan_Toggles[language]) Lan_Toggles[language]->SetOnWithoutNotify(true);
    SetShown(RestoreBtn, false);
}

void CustomMobileOptions::CustomMoveCursor(const CursorPress& press) {
    if (press.player != 1 || !press.cancelButtonDown) return;
    Kordo::PlaySound(CancelAudio);
    ClearSelection();
    for (SceneObject* panel : {CreditsScreen, TutorialScreen}) {
        // One press closes one panel; the screen itself closes only when neither is open.
        if (panel && panel->IsActiveSelf()) return panel->SetActive(false);
    }
    CloseOptionSettingScreen();
}

void CustomMobileOptions::OnToggleChange(int toggleIndex) {
    // A toggle that reports the language already in use causes no save and no sound.
    if (!HasIndex(Lan_Toggles, toggleIndex) || toggleIndex == OptionHelper::GetLanuageValueIndex()) return;
    OptionHelper::SetLanuageValue(toggleIndex);
    // A phone may end the game without letting it quit.
    PlayerPrefsMgr::Save();
    Kordo::PlaySound(SelectAudio);

    InitUILanguae();
    // Either may be missing, which the null check in the loop allows for.
    for (KordoScreen* screen : {TutorialScreen ? TutorialScreen->Get<KordoScreen>() : nullptr, FindMainMenuScreen()}) {
        if (screen) screen->InitUILanguae();
    }
}

void CustomMobileOptions::DoOpenCredits() {
    Kordo::PlaySound(SelectAudio);
    SetShown(CreditsScreen, true);
}

void CustomMobileOptions::DoOpenTutorialScreen() {
    Kordo::PlaySound(SelectAudio);
    SetShown(TutorialScreen, true);
}

void CustomMobileOptions::PressBackBtn() { CMobileInput::BackBtnPress = true; }
