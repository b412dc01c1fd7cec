/// The touch table: the on-screen controls as player 1's named inputs.
///
/// Slot 0 is Start; slots 1 to 7 are buttons, each of which produces a button number that the player can change.
#pragma once

#include <string>
#include <string_view>

namespace CMobileInput {

inline constexpr int MaxButtonNum = 8;

/// Set by a screen's on-screen back button. The next step reports it as one press of cancel, in every profile.
inline bool BackBtnPress = false;

/// True in the touch profile, where only this table reaches the game.
bool IsMobile();
void Init();
void UpdateInputState();
void handleKeyControllerInput(int controller);
inline void SetUpGIOLayout() {}

bool GetKey(std::string_view name);
float GetAxisRaw(std::string_view name);
void AddButtonState(int player, int slot, bool held);
/// A kind of 1 is "Keyboard", any other "JoyStickCross"; a direction of 1 is horizontal. Weak values are left out.
void AddAxisRawState(int player, int kind, int direction, float value);
/// "Start", or "Button" and the slot's number; empty for a slot that there is not.
std::string GetButtonStr(int player, int slot);

/// Gives the number to the next button that the player presses.
void ChangeButton(int player, int number);
bool IsChangeButton();
void ChkChangeButton(int controller);

/// `playerIndex` counts from 0.
void LoadButtonNo();
void SaveButtonNo();
void SaveButtonNo(int playerIndex);
void SetButtonNoDefault(int playerIndex);

}  // namespace CMobileInput
