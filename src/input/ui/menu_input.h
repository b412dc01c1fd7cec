/// The inputs that menus speak of, for binding them to buttons and for naming their keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/fight/button_press.h"
#include "platform/devices/key_code.h"

/// `Move`, `Horizontal` and `Vertical` stand for several directions, and `Any` for every button.
KORDO_ENUM(MenuInput, Confirm, Cancel, Start, Up, Down, Left, Right, Horizontal, Vertical, Move, Any, Button1, Button2,
           Button3, Button4, Button5, Button6, Button7);

/// A binding as the key cap reads: "Alpha8" is "8", "UpArrow" "↑" and "Return" "Enter". A modifier is named the same
/// way ("L Shift + T"), and what is not a key, such as a pad's axis, stays as it is.
std::string KeyCapText(std::string_view binding);

/// What the fixed keys answer to beside Enter, Escape and the arrows: player 1's key for the input, by default before
/// the key map is there. `None` where it has none.
KeyCode FixedKey(MenuInput input);

/// The player's game button behind an input; `None` for the directions and for `Any`.
ButtonPress ButtonOf(MenuInput input, int player);

class InputTable;

/// The buttons that are down in the second table and were not in the first.
std::vector<ButtonPress> NewPresses(const InputTable& previous, const InputTable& current);
bool WentDown(ButtonPress button, const InputTable& previous, const InputTable& current);

enum class InputDevice { Keyboard, Pad, Touch };

/// The kind of device that was pressed last. Before any press, the one that the profile suggests.
InputDevice LastUsedDevice();
/// What to press on that device, as a key cap would say it. Empty where nothing gives the input.
/// Player 0 stands for the fixed keys, which name player 1's.
std::string KeyLabel(MenuInput input, int player, InputDevice device);
