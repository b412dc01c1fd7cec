/// The text over a fighter's side of the screen in debug mode.
#pragma once

class ControlsScript;
class InputTable;

/// Does nothing unless debug mode is on.
void UpdateDebugOverlay(ControlsScript& fighter, const InputTable& inputs);
