/*
 * Lets lower folders drive the screens through the `ScreenFlow` interface. One object without
 * state forwards screen starts and switches to the `Kordo` functions, and the menu flow's calls to
 * `processControlConfig`. Questions about what is on screen are answered from the current screen's
 * type. `InstallFlowSeam` hands the object over, and calls reach the screens through it from then
 * on.
 */
#include "screens/flow/flow_seam.h"

#include "core/seams/screen_flow.h"
#include "core/subsystems.h"
#include "screens/flow/mode_starters.h"
#include "screens/flow/process_control_config.h"
#include "screens/menus/default_main_menu_screen.h"
#include "screens/screen_kinds.h"
#include "screens/screen_switch.h"
#include "screens/settings/controls/input_setting_gui.h"
#include "screens/starters.h"

namespace {

/// Each call goes straight through to the screens. The menu flow's calls go to `processControlConfig`; before the full
/// configuration has made it, they do what the flow does when no screens are installed.
class ScreensFlow final : public ScreenFlow {
public:
    void StartMainMenuScreen(std::optional<float> fadeTime, Action aActShow) override {
        Kordo::StartMainMenuScreen(fadeTime, std::move(aActShow));
    }
    void StartConnectionLostScreen() override { Kordo::StartConnectionLostScreen(); }
    void StartCharacterSelectionScreen(float fadeTime) override { Kordo::StartCharacterSelectionScreen(fadeTime); }
    void StartNetworkGameScreen(float fadeTime) override { Kordo::StartNetworkGameScreen(fadeTime); }
    void StartBluetoothGameScreen(float fadeTime) override { Kordo::StartBluetoothGameScreen(fadeTime); }

    void AddShowScreen(KordoScreen* aScreen) override { Kordo::AddShowScreen(aScreen); }
    void HideCurrentScreen() override { Kordo::HideScreen(Kordo::currentScreen); }
    bool IsLoadingBattle() const override {
        // True for any screen derived from `LoadingBattleScreen`. With no current screen the cast
        // gets null and gives null, so the answer is false.
        return dynamic_cast<LoadingBattleScreen*>(Kordo::currentScreen.Get()) != nullptr;
    }

    NowProcessStatus ProcessStatus() const override {
        // The fallback gives callers a status even before the configuration exists.
        return Menus() ? Menus()->_nowProcessStatus : NoScreens().ProcessStatus();
    }
    void SetFightMode(FightMode mode) override {
        // Without the configuration the mode is dropped, not kept for later.
        if (Menus()) Menus()->_fightMode = mode;
    }
    void MenuSelection(MenuOptions option) override {
        if (Menus()) Menus()->MenuSelection(option);
    }
    void setRoundTime(int aRound, float aTimer) override {
        if (Menus()) Menus()->setRoundTime(aRound, aTimer);
    }
    void DoCancel() override {
        if (Menus()) Menus()->DoCancel();
    }
    void ResetAllStatus() override {
        if (Menus()) Menus()->ResetAllStatus();
    }
    void CreateNetworkScreen(NetworkScreenMode aMode) override {
        if (Menus()) Menus()->CreateNetworkScreen(aMode);
    }
    void DestroyNetworkScreen() override {
        if (Menus()) Menus()->DestroyNetworkScreen();
    }
    void ChkDestroyNetworkScreen() override {
        if (Menus()) Menus()->ChkDestroyNetworkScreen();
    }
    void DestroyOptionSettingScreen() override {
        if (Menus()) Menus()->DestroyOptionSettingScreen();
    }
    void DestroyScreen() override {
        if (Menus()) Menus()->DestroyScreen();
    }
    const KordoScreen* RoomStatusScreenTemplate() const override {
        // Hands out the configuration's own template, not a copy; null means that there is no
        // configuration or no template.
        return Menus() ? Menus()->networkRoomStatusScreen.Get() : nullptr;
    }

    // The page is tested first, since `Ins` may be empty.
    bool IsRemappingControls() const override { return InputSettingGUI::Ins && InputSettingGUI::Ins->IsRunning(); }

    bool IsMainMenuShown() const override { return MainMenu() != nullptr; }
    void DoShowSteamNoticeUI() override {
        DefaultMainMenuScreen* menu = MainMenu();
        // Does nothing away from the main menu, or while the flag says that a notice is already
        // showing.
        if (menu && !menu->onShowSteamInviteNoticeUI) menu->DoShowSteamNoticeUI();
    }
    void OnCloseSteamNoticeUI(SceneObject& notice) override {
        // Searches upwards from the notice instead of asking for the current screen, so the menu
        // that holds the notice is told even if another screen is current.
        if (auto* menu = notice.GetInParents<DefaultMainMenuScreen>()) menu->OnCloseSteamNoticeUI();
    }

private:
    // Looked up at each call and never stored, so that calls begin to reach the flow as soon as
    // the configuration has made it.
    static ProcessControlConfig* Menus() { return Kordo::processControlConfig.Get(); }
    static DefaultMainMenuScreen* MainMenu() {
        // Null when another screen, or none, is current, so it serves both as the test and as the
        // access.
        return dynamic_cast<DefaultMainMenuScreen*>(Kordo::currentScreen.Get());
    }
};

// Initialised at compile time, so it is ready before any dynamic initialisation runs, and as a
// static object it outlives its installation.
constinit ScreensFlow screensFlow;

}  // namespace

namespace Kordo {

void InstallFlowSeam() { InstallScreenFlow(screensFlow); }

}  // namespace Kordo
