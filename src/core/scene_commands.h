/// Carrying an intention across a scene load.
#pragma once

#include "core/config/game_mode.h"
#include "platform/base/action.h"

namespace Kordo {

/// The scene of all menus.
inline constexpr const char* MenuSceneName = "TrainingRoom";

/// What the next scene does first. The last writer before the load wins.
inline SwitchCommand CacheCommand = SwitchCommand::None;
inline bool IsChangeScene = false;

bool IsInMenuScene();
/// Loads the menu scene, which then runs the command.
void LoadMenuScene(SwitchCommand command);
/// Runs and clears the pending command. One that belongs in the menu scene, but finds itself in another, gives the
/// action that takes it there.
Action RunCacheCommand();
/// Ends the program.
void Quit();

}  // namespace Kordo
