/// The ways from a battle's stage back to the menu scene.
#pragma once

#include "core/config/game_mode.h"

namespace Kordo {

/// Silences the HUD and loads the menu scene, which then runs the command.
void LeaveBattle(SwitchCommand command);
/// These two also tell the menu flow, and resume a paused game.
void LeaveBattleForMainMenu();
void LeaveBattleForCharacterSelection();

}  // namespace Kordo
