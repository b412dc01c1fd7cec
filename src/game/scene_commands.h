/// The scene commands as the game carries them out. `Kordo::LoadMenuScene` reaches the first through the scene driver.
#pragma once

#include "core/config/game_mode.h"
#include "platform/base/action.h"

namespace Kordo::Driver {

/// Loads the menu scene, which then runs the command.
void LoadMenuScene(SwitchCommand command);
/// Runs and clears the pending command. One that belongs in the menu scene, but finds itself in another, gives the
/// action that takes it there.
Action RunCacheCommand();

}  // namespace Kordo::Driver
