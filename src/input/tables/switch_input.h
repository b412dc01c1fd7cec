/// The console table: the two pads as the players' named inputs in the console profile.
///
/// Slot 0 is Start; slots 1 to 6 are buttons, each of which produces a button number that the player can change.
#pragma once

#include <string>
#include <string_view>

#include "core/fight/button_press.h"

namespace SwitchInput {

inline constexpr int MaxButtonNum = 7;

/// True in the console profile, where only this table reaches the game.
bool IsSwitch();
void Init();
void UpdateInputState();
void handleKeyControllerInput(int controller);

/// There is no system dialog for pairing pads here, so these succeed without opening anything.
inline bool callControllerApplet(int /*minPlayers*/) { return true; }
inline bool OpenSetting(int minPlayers) { return callControllerApplet(minPlayers); }
inline bool GetHasOpen() { return false; }

bool GetKey(std::string_view name);
float GetAxisRaw(std::string_view name);
void AddButtonState(int player, int slot, bool held);
/// A kind of 1 is "Keyboard", any other "JoyStickCross"; a direction of 1 is horizontal. Weak values are left out.
void AddAxisRawState(int player, int kind, int direction, float value);

/// "Start", or "Button" and the slot's number; empty for a slot that there is not.
std::string GetButtonStr(int player, int slot);
/// The same for the slot that the name's last digit gives.
std::string GetButtonStr(int player, std::string_view name);
/// "Button" and the slot that produces the number; empty when none does.
std::string GetButtonNoStr(int player, int number);
/// The button to ask a controller for, so that menus answer the same pad button however the player has mapped it.
/// Outside the console profile, the button itself.
ButtonPress MenuButton(int player, ButtonPress button);

/// Gives the number to the next button that the player presses.
void ChangeButton(int player, int number);
void CancelChangeButton();
bool IsChangeButton();
void ChkChangeButton(int controller);

/// `playerIndex` counts from 0.
void LoadButtonNo();
void LoadButtonNo(int playerIndex);
void SaveButtonNo();
void SaveButtonNo(int playerIndex);
void SetButtonNoDefault(int playerIndex);

// Toggles for trying out what a console can draw.

void SetFPS();
void SetReso();
void SetSky();
void SetShadow();
void SetCharacterSelectNo(int player, int step);

}  // namespace SwitchInput
