#include "screens/flow/flow_seam.h"

#include "core/screen_flow.h"
#include "core/subsystems.h"
#include "screens/flow/mode_starters.h"
#include "screens/flow/process_control_config.h"
#include "screens/menus/default_main_menu_screen.h"
#include "screens/screen_switch.h"
#include "screens/settings/controls/input_setting_gui.h"
#include "screens/starters.h"

namespace {

/// Each call goes straight through, as it did when the callers reached the screens themselves: the menu flow's
/// calls need `processControlConfig`, as they did then.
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

    NowProcessStatus ProcessStatus() const override { return Menus()._nowProcessStatus; }
    void SetFightMode(FightMode mode) override { Menus()._fightMode = mode; }
    void MenuSelection(MenuOptions option) override { Menus().MenuSelection(option); }
    void setRoundTime(int aRound, float aTimer) override { Menus().setRoundTime(aRound, aTimer); }
    void DoCancel() override { Menus().DoCancel(); }
    void ResetAllStatus() override { Menus().ResetAllStatus(); }
    void CreateNetworkScreen(NetworkScreenMode aMode) override { Menus().CreateNetworkScreen(aMode); }
    void DestroyNetworkScreen() override { Menus().DestroyNetworkScreen(); }
    void ChkDestroyNetworkScreen() override { Menus().ChkDestroyNetworkScreen(); }
    void DestroyOptionSettingScreen() override { Menus().DestroyOptionSettingScreen(); }
    void DestroyScreen() override { Menus().DestroyScreen(); }
    const KordoScreen* RoomStatusScreenTemplate() const override { return Menus().networkRoomStatusScreen; }

    bool IsRemappingControls() const override { return InputSettingGUI::Ins && InputSettingGUI::Ins->IsRunning(); }

    bool IsMainMenuShown() const override { return MainMenu() != nullptr; }
    void DoShowSteamNoticeUI() override {
        DefaultMainMenuScreen* menu = MainMenu();
        if (menu && !menu->onShowSteamInviteNoticeUI) menu->DoShowSteamNoticeUI();
    }
    void OnCloseSteamNoticeUI(SceneObject& notice) override {
        if (auto* menu = notice.GetInParents<DefaultMainMenuScreen>()) menu->OnCloseSteamNoticeUI();
    }

private:
    static ProcessControlConfig& Menus() { return *Kordo::processControlConfig; }
    static DefaultMainMenuScreen* MainMenu() {
        return dynamic_cast<DefaultMainMenuScreen*>(Kordo::currentScreen.Get());
    }
};

ScreensFlow screensFlow;

}  // namespace

namespace Kordo {

void InstallFlowSeam() { InstallScreenFlow(screensFlow); }

}  // namespace Kordo
