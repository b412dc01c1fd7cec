/// What the folders below the screens (the fighters, the room and the lobby) may ask of the screen flow, without
/// depending on it. The screens install their flow when their types are registered; until then no screen exists to
/// start, close or ask about, so every request does nothing and every question has the answer of a game that shows no
/// screen.
///
/// A request does what the screens' function of the same name does (the starters, the screen switch, the menu flow's
/// `ProcessControlConfig`, the main menu); a question reads what its comment says. A new one is a declaration here, its
/// answer in `NoScreens` and one line in the screens' flow (screens/flow/flow_seam.cpp): every member is pure, so a
/// flow that forgets one does not build.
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

    virtual void StartMainMenuScreen(std::optional<float> fadeTime, Action aActShow) = 0;
    virtual void StartConnectionLostScreen() = 0;
    virtual void StartCharacterSelectionScreen(float fadeTime) = 0;
    virtual void StartNetworkGameScreen(float fadeTime) = 0;
    virtual void StartBluetoothGameScreen(float fadeTime) = 0;

    // The screen switch

    virtual void AddShowScreen(KordoScreen* aScreen) = 0;
    /// Hides the main screen that is shown, as the intro of a battle starts.
    virtual void HideCurrentScreen() = 0;
    /// The current screen is the one that loads a battle.
    virtual bool IsLoadingBattle() const = 0;

    // The menu flow

    /// Where the player is in the menus.
    virtual NowProcessStatus ProcessStatus() const = 0;
    /// Sets the fight mode without counting it as the player's choice.
    virtual void SetFightMode(FightMode mode) = 0;
    virtual void MenuSelection(MenuOptions option) = 0;
    virtual void setRoundTime(int aRound, float aTimer) = 0;
    virtual void DoCancel() = 0;
    virtual void ResetAllStatus() = 0;
    virtual void CreateNetworkScreen(NetworkScreenMode aMode) = 0;
    virtual void DestroyNetworkScreen() = 0;
    virtual void ChkDestroyNetworkScreen() = 0;
    virtual void DestroyOptionSettingScreen() = 0;
    virtual void DestroyScreen() = 0;
    /// The template of the panel that shows a kept room behind the menus.
    virtual const KordoScreen* RoomStatusScreenTemplate() const = 0;

    // The settings

    /// The player is binding a control to a new key.
    virtual bool IsRemappingControls() const = 0;

    // The main menu

    /// The current screen is the main menu.
    virtual bool IsMainMenuShown() const = 0;
    /// If the main menu is the current screen and hides its friend's invitation, it shows it.
    virtual void DoShowSteamNoticeUI() = 0;
    /// Tells the main menu that holds `notice` that its friend's invitation has closed.
    virtual void OnCloseSteamNoticeUI(SceneObject& notice) = 0;

protected:
    ScreenFlow() = default;
    ~ScreenFlow() = default;
    ScreenFlow(const ScreenFlow&) = default;
    ScreenFlow& operator=(const ScreenFlow&) = default;
};

/// The flow of a game that shows no screen: the one installed until the screens are. Requests do nothing.
class NoScreens final : public ScreenFlow {
public:
    void StartMainMenuScreen(std::optional<float> /*fadeTime*/, Action /*aActShow*/) override {}
    void StartConnectionLostScreen() override {}
    void StartCharacterSelectionScreen(float /*fadeTime*/) override {}
    void StartNetworkGameScreen(float /*fadeTime*/) override {}
    void StartBluetoothGameScreen(float /*fadeTime*/) override {}

    void AddShowScreen(KordoScreen* /*aScreen*/) override {}
    void HideCurrentScreen() override {}
    bool IsLoadingBattle() const override { return false; }

    NowProcessStatus ProcessStatus() const override { return NowProcessStatus::Menu; }
    void SetFightMode(FightMode /*mode*/) override {}
    void MenuSelection(MenuOptions /*option*/) override {}
    void setRoundTime(int /*aRound*/, float /*aTimer*/) override {}
    void DoCancel() override {}
    void ResetAllStatus() override {}
    void CreateNetworkScreen(NetworkScreenMode /*aMode*/) override {}
    void DestroyNetworkScreen() override {}
    void ChkDestroyNetworkScreen() override {}
    void DestroyOptionSettingScreen() override {}
    void DestroyScreen() override {}
    const KordoScreen* RoomStatusScreenTemplate() const override { return nullptr; }

    bool IsRemappingControls() const override { return false; }

    bool IsMainMenuShown() const override { return false; }
    void DoShowSteamNoticeUI() override {}
    void OnCloseSteamNoticeUI(SceneObject& /*notice*/) override {}
};

namespace Kordo {

ScreenFlow& Flow();
/// The flow stays installed for the rest of the run.
void InstallScreenFlow(ScreenFlow& flow);

}  // namespace Kordo
