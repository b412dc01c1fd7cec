/// What the folders below the screens may ask of the screen flow, without depending on it. The screens install their
/// flow when their types are registered; until then no screen exists to start, close or ask about, so every request
/// does nothing and every question has the answer of a game that shows no screen.
///
/// Each function does what the screens' function of the same name does (the starters, the screen switch, the menu
/// flow's `ProcessControlConfig`, the main menu); a new one is a declaration here and one line in the screens' flow.
#pragma once

#include <optional>

#include "core/menu_flow.h"
#include "platform/base/action.h"

class KordoScreen;
class SceneObject;
enum class NetworkScreenMode;

class ScreenFlow {
public:
    // The starters

    virtual void StartMainMenuScreen(std::optional<float> /*fadeTime*/, Action /*aActShow*/) {}
    virtual void StartConnectionLostScreen() {}
    virtual void StartCharacterSelectionScreen(float /*fadeTime*/) {}
    virtual void StartNetworkGameScreen(float /*fadeTime*/) {}
    virtual void StartBluetoothGameScreen(float /*fadeTime*/) {}

    // The screen switch

    virtual void AddShowScreen(KordoScreen* /*aScreen*/) {}

    // The menu flow

    /// Where the player is in the menus.
    virtual NowProcessStatus ProcessStatus() const { return NowProcessStatus::Menu; }
    /// Sets the fight mode without counting it as the player's choice.
    virtual void SetFightMode(FightMode /*mode*/) {}
    virtual void MenuSelection(MenuOptions /*option*/) {}
    virtual void setRoundTime(int /*aRound*/, float /*aTimer*/) {}
    virtual void DoCancel() {}
    virtual void ResetAllStatus() {}
    virtual void CreateNetworkScreen(NetworkScreenMode /*aMode*/) {}
    virtual void DestroyNetworkScreen() {}
    virtual void ChkDestroyNetworkScreen() {}
    virtual void DestroyOptionSettingScreen() {}
    virtual void DestroyScreen() {}
    /// The template of the panel that shows a kept room behind the menus.
    virtual const KordoScreen* RoomStatusScreenTemplate() const { return nullptr; }

    // The settings

    /// The player is binding a control to a new key.
    virtual bool IsRemappingControls() const { return false; }

    // The main menu

    /// The current screen is the main menu.
    virtual bool IsMainMenuShown() const { return false; }
    /// If the main menu is the current screen and hides its friend's invitation, it shows it.
    virtual void DoShowSteamNoticeUI() {}
    /// Tells the main menu that holds `notice` that its friend's invitation has closed.
    virtual void OnCloseSteamNoticeUI(SceneObject& /*notice*/) {}

protected:
    ScreenFlow() = default;
    ~ScreenFlow() = default;
    ScreenFlow(const ScreenFlow&) = default;
    ScreenFlow& operator=(const ScreenFlow&) = default;
};

namespace Kordo {

ScreenFlow& Flow();
/// The flow stays installed for the rest of the run.
void InstallScreenFlow(ScreenFlow& flow);

}  // namespace Kordo
