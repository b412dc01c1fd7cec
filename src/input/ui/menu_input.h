/// The inputs that menus speak of, for binding them to buttons and for naming their keys.
#pragma once

#include <string>
#include <vector>

#include "core/fight/button_press.h"

/// `Move`, `Horizontal` and `Vertical` stand for several directions, and `Any` for every button.
KORDO_ENUM(MenuInput, Confirm, Cancel, Start, Up, Down, Left, Right, Horizontal, Vertical, Move, Any, Button1, Button2,
           Button3, Button4, Button5, Button6, Button7);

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
/// Player 0 stands for the fixed keys.
std::string KeyLabel(MenuInput input, int player, InputDevice device);
