/// The control page of the options and of the pause screen. It turns each player's presses into calls of the remapping
/// panel on the same object, and runs the panel in which the players swap pads.
#pragma once

#include "screens/settings/settings_page.h"

class InputSettingGUI;
class SControlGroup;

class ControlSettingScreen : public KordoScreen {};

class DefaultControlSettingScreen : public CursorScreen<ControlSettingScreen> {
public:
    Ref<AudioClip> moveCursorSound, cancelSound;
    Handle<SceneObject> ExchangeControllerUI;
    /// The markers of the two pads. The left side is player 1's.
    Handle<SControlGroup> p1Exchange, p2Exchange;
    KORDO_FIELDS_WITH_BASE(KordoScreen, moveCursorSound, cancelSound, ExchangeControllerUI, p1Exchange, p2Exchange)

    /// A row waits for a key, so no press is for the cursors.
    bool OnSetting = false;
    /// The exchange panel is open and waits for a choice.
    bool StartExchange = false;

    /// A click that stands for the player's confirm or cancel.
    void OnUIButtonPress(int player, bool confirmButtonDown, bool cancelButtonDown);
    void OnInputSettingDone() { OnSetting = false; }
    /// Returns to the screen that this is a page of.
    void Leave();

    void SwitchExchangeInputUI(bool isOpen);
    /// Completes a choice that one marker has made, and acts on it a moment later.
    void ConfirmExchange();
    void ExchangeInput(bool isChange);
    void ExchangeInputSettingPlayerPos(bool doExchange);
    void OnScrollValueChange(int player);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override;
    void CustomMoveCursor(const CursorPress& press) override;

private:
    void SteerDialog(const CursorPress& press);
    void SteerExchange(const CursorPress& press);
    void SteerRows(const CursorPress& press);
    void TryToLeave();

    Handle<InputSettingGUI> inputSettingGUI;
};
