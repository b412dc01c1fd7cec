/// The pad table: the controller package's two players as named inputs, in the desktop profile.
///
/// Slot 0 is Start, 1 to 6 are the buttons, and 7 to 10 are up, down, left and right. Each reads one of the package's
/// actions. `player` counts from 1 and `playerIndex` from 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "input/mapping/joystick_brand.h"
#include "platform/base/event.h"
#include "platform/devices/controller_package.h"

namespace RewiredMgr {

inline constexpr int MaxButtonNum = 11;
inline constexpr int MaxChkButtonNum = 7;

/// The two players have swapped pads.
inline bool isExchanged = false;
/// Raised when a pad is plugged in or pulled out, for whatever shows the bindings.
inline Event<> OnControllersChanged;

void Init();
bool IsReady();
inline bool IsUse() { return IsReady(); }
void DoUpdate();
void UpdateValue();

std::optional<ControllerPackage::Player> GetPlayer(int playerIndex);
std::string GetPlayerKeyString(int player);
JoystickBrand GetPlayerJoystickBrand(int player);

bool GetKey(std::string_view name);
float GetAxisRaw(std::string_view name);
bool HasAxisRaw(std::string_view name);
void AddButtonState(int player, int slot, bool held);
/// A kind of 1 is "Keyboard", any other "JoyStickCross"; a direction of 1 is horizontal.
void AddAxisRawState(int player, int kind, int direction, float value);

/// "Start", or "Button" and the slot; empty for a slot that there is not.
std::string GetButtonStr(int player, int slot);
/// The same for the slot that the name's last digit gives.
std::string GetButtonStr(int player, std::string_view name);
/// The action that the slot reads; -1 for a slot that there is not.
int GetButtonNo(int playerIndex, int slot);
/// The prompt picture of that action; -1 when it has none.
int GetButtonNoSpriteNo(int playerIndex, int slot);
/// "Button" and the slot that reads the action; empty when none does.
std::string GetButtonNoStr(int player, int number);

/// Gives the slot the next action that the player presses, as long as the key-mapping layer is scanning.
void ChangeButton(int player, int slot);
void SetInitChangeButton();
bool IsChangeButton();
void ChkChangeButton(int controller);

void LoadButtonNo();
void LoadButtonNo(int playerIndex);
void SaveButtonNo();
void SaveButtonNo(int playerIndex);
void SetButtonNoDefault(int playerIndex);

}  // namespace RewiredMgr
