/// What is on screen acts only on presses that begin while it is shown.
///
/// Whenever the screens and menus that take presses change, the controls that are down in that step read as held
/// since before until they are let go. So a fight key that is still held when a match ends reaches neither the next
/// screen nor the one after a scene load, where the tables start afresh and would show it as just pressed.
#pragma once

#include "input/input_table.h"

namespace ShownPresses {

/// Once per step, before any screen or menu reads the tables: writes each control that is held back into the
/// previous table, where it reads as held since before.
void HoldBack(InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
              InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs);

}  // namespace ShownPresses
