/*
 * Steps what lies over and around the fight once per frame: fade, menus, HUD, extra screens, stage
 * script, touch controls and last the current screen. UpdateGUI fixes that order and hands both
 * players' input tables down the line. The screens are reached through shared handles that may be
 * empty or on their way out, so ChkKordoScreenEnable is asked right before a screen is stepped.
 */
#include "netcode/screen_step.h"
#include "core/add_ons.h"
#include "core/battle_flow.h"
#include "core/camera_fade.h"
#include "core/overlay.h"
#include "fighters/controls_script.h"
#include "game/drivers.h"
#include "input/input_touch_controller_bridge.h"
#include "input/ui/button_menu.h"
#include "input/ui/shown_presses.h"
#include "netcode/flux_capacitor.h"
#include "online/lobby/network_screen.h"
#include "platform/ui/canvas.h"
#include "screens/screen_switch.h"
#include "stage/environment/begin_into_camera_controller.h"
#include "stage/script/stage_controller.h"

namespace {

constexpr std::int8_t SkipIntroOption = -2;

bool ChkKordoScreenEnable(const KordoScreen* screen) {
    return screen && screen->IsEnabled() && !screen->IsBeingDestroyed();
}

void StepScreen(KordoScreen& screen, const FrameTables& player1, const FrameTables& player2) {
    screen.DoFixedUpdate(player1.previous, player1.current, player2.previous, player2.current);
}

// Choices go in before the step, so the screen can act on them in the same frame. The test is for
// whether there is a choice, so option 0 counts too.
void SelectAndStep(KordoScreen& screen, const FrameTables& player1, const FrameTables& player2) {
    if (player1.selectedOption) screen.SelectOption(*player1.selectedOption, 1);
    if (player2.selectedOption) screen.SelectOption(*player2.selectedOption, 2);
    StepScreen(screen, player1, player2);
}

void StepFade() {
    // While the network screen shows a message the fade stands still, and it goes on from the same
    // point afterwards.
    const bool isHeld = NetworkScreen::Ins && NetworkScreen::Ins->IsMessageMode();
    if (CameraFade::mInstance && !isHeld) CameraFade::mInstance->DoFixedUpdate();
}

void StepBattleGUI(const FrameTables& player1, const FrameTables& player2) {
    if (!ChkKordoScreenEnable(Kordo::battleGUI)) return;
    StageController& stage = StageController::Instance();
    // Either player can skip, but only while a stage script runs. The option still reaches the HUD
    // below.
    if (stage.isRuningScript() &&
        (player1.selectedOption == SkipIntroOption || player2.selectedOption == SkipIntroOption)) {
        stage.RunStageScriptByName("SkipIntro");
        if (Kordo::p1ControlsScript) Kordo::p1ControlsScript->SkipIntrolClear();
    }
    SelectAndStep(*Kordo::battleGUI, player1, player2);
}

void StepExtraScreens(const FrameTables& player1, const FrameTables& player2) {
    // Handles of destroyed screens read as null and are dropped here, so the list does not grow
    // with dead entries.
    std::erase_if(Kordo::ShowScreenList, [](const Handle<KordoScreen>& screen) { return !screen; });
    // On a copy, because a screen can show another.
    const std::vector<Handle<KordoScreen>> screens = Kordo::ShowScreenList;
    // The screen shown last is stepped first. Each is checked only when its turn comes, because an
    // earlier one may have hidden or destroyed it.
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if (ChkKordoScreenEnable(*screen)) StepScreen(**screen, player1, player2);
    }
}

void StepTouchControls() {
    SceneObject* controls = Kordo::controlFreakPrefab;
    if (!controls) return;
    controls->SetActive(ChkKordoScreenEnable(Kordo::battleGUI));
    // Without a bridge, even if the second version is installed, the choice falls to the branch
    // for the first, where gameRunning overrides the visibility just set from the HUD.
    auto* bridge = Kordo::isControlFreak2Installed ? controls->Get<InputTouchControllerBridge>() : nullptr;
    if (bridge) {
        bridge->DoFixedUpdate();
    } else if (Kordo::isControlFreak1Installed) {
        controls->SetActive(Kordo::gameRunning);
    }
}

/// The screens, the HUD and the stage script, stepped by the frame loop after each frame with the frame's inputs.
class FrameScreens final : public ScreenStep {
public:
    void UpdateGUI(FrameTables& player1, FrameTables& player2) override {
        // Comes first, before any menu or screen reads the tables.
        ShownPresses::HoldBack(player1.previous, player1.current, player2.previous, player2.current);
        StepFade();
        ButtonMenu::StepAll(player1.previous, player1.current, player2.previous, player2.current);
        if (BeginIntoCameraController::Ins) BeginIntoCameraController::Ins->DoFixedUpdate();
        StepBattleGUI(player1, player2);
        StepExtraScreens(player1, player2);
        StageController::Instance().DoFixedUpdate();
        StepTouchControls();
        // The handle is read only now, so a screen that one of the steps above switched to is
        // already stepped in this frame.
        if (ChkKordoScreenEnable(Kordo::currentScreen)) SelectAndStep(*Kordo::currentScreen, player1, player2);
        // Exactly 0 is the mark that ShowBattleGUI leaves. Any other alpha stays as it is.
        if (Kordo::canvasGroup && Kordo::canvasGroup->alpha == 0) Kordo::canvasGroup->alpha = 1;
    }
};

// Initialized at compile time, so it is ready whatever the order in which other globals are
// constructed.
constinit FrameScreens screens;

}  // namespace

void Kordo::Driver::InstallScreens() { InstallScreenStep(screens); }
