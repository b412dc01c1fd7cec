/// The ways from a battle's stage back to the menu scene.
#pragma once

#include "core/config/game_mode.h"

namespace Kordo {

/// Silences the HUD and loads the menu scene, which then runs the command.
void LeaveBattle(SwitchCommand command);
/// These two also tell the menu flow. The way to the character selection resumes a paused game first; the way to
/// the main menu leaves it paused, so that nothing of the battle, not even its music, starts again on the way out.
void LeaveBattleForMainMenu();
void LeaveBattleForCharacterSelection();

}  // namespace Kordo
