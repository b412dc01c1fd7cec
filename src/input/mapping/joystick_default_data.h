/// The players' named inputs and their default keys and joystick controls.
#pragma once

#include <string>
#include <string_view>

#include "core/config/input_references.h"
#include "input/mapping/joystick_brand.h"

namespace JoystickDefaultData {

/// Defines the inputs and axes of player 1 or 2 in the key-mapping layer. Those that it knows already stay as they are.
void Define(int player, JoystickBrand brand, const InputOptions& options);
/// The key that player 1 or 2's input has by default, by its name without the prefix: "Button1", "Up". Empty for a
/// name that has none.
std::string DefaultKey(int player, std::string_view input);

}  // namespace JoystickDefaultData
