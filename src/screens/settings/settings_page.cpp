/*
 * Turns the raw input of a player into cursor presses and gives the settings pages their way back
 * to the screen that holds them. ReadCursor filters one player's step and calls the page only if
 * something was pressed. A page's parents decide the rest: with a pause screen among them its
 * status is InGame and it returns there, otherwise the menu flow gives the status.
 */
#include "screens/settings/settings_page.h"

#include "core/overlay.h"
#include "core/subsystems.h"
#include "input/ui/kordo_screen_extensions.h"
#include "platform/base/log.h"
#include "screens/battle/pause_screen.h"
#include "screens/flow/process_control_config.h"
#include "screens/screen_audio.h"

namespace {

constexpr int PauseMenuPage = 0;

// An axis counts in the step in which it goes down: 0.7 gives 1, -0.7 gives -1, and a held axis
// gives 0.
int DirectionOf(float axis, bool isDown) { return isDown ? int{axis > 0} - int{axis < 0} : 0; }

}  // namespace

void ReadCursor(KordoScreen& screen, int player, const InputTable& previousInputs, const InputTable& currentInputs,
                const std::function<void(const CursorPress&)>& moveCursor) {
    const auto report = [&](float horizontalAxis, float verticalAxis, bool horizontalAxisDown, bool verticalAxisDown,
                            bool confirm, bool cancel, const Ref<AudioClip>& /*sound*/) {
        // Up is positive on the axis but rows count downwards, so up becomes -1. Confirm wins when
        // both buttons go down together.
        const CursorPress press{player, DirectionOf(horizontalAxis, horizontalAxisDown),
                                -DirectionOf(verticalAxis, verticalAxisDown), confirm, cancel && !confirm};
        if (press.horizontal != 0 || press.rows != 0 || confirm || cancel) moveCursor(press);
    };
    KordoScreenExtensions::SpecialNavigationSystem(&screen, player, previousInputs, currentInputs, {report, {}});
}

void PageSounds::PlayOpening() const {
    StartScreenAudio(music, onLoadSound, delayBeforePlayingMusic, stopPreviousSoundEffectsOnLoad);
}

DefaultPauseScreen* PauseScreenOf(const Component& page) { return page.Object().GetInParents<DefaultPauseScreen>(); }

void ReturnToPauseMenu(const Component& page) {
    if (DefaultPauseScreen* pauseScreen = PauseScreenOf(page)) return pauseScreen->GoToScreen(PauseMenuPage);
    Log::Warning("\"{}\" has no pause screen to return to", page.Object().name);
}

NowProcessStatus StatusOf(const Component& page) {
    if (PauseScreenOf(page)) return NowProcessStatus::InGame;
    // Without a menu flow the page counts as part of the menu.
    return Kordo::processControlConfig ? Kordo::processControlConfig->_nowProcessStatus : NowProcessStatus::Menu;
}

KordoScreen* FindMainMenuScreen() {
    for (const char* name : {"MainMenuScreen_New_V2", "MainMenuScreen_New_V3"}) {
        if (const SceneObject* menu = SceneObject::Find(name)) return menu->Get<KordoScreen>();
    }
    return nullptr;
}

void CloseOptionSettingScreen() {
    if (!Kordo::processControlConfig) return;
    Kordo::processControlConfig->DoCancel();
    Kordo::processControlConfig->DestroyOptionSettingScreen();
}

void ClearSelection() {
    if (Kordo::eventSystem) Kordo::eventSystem->SetSelected(nullptr);
}
