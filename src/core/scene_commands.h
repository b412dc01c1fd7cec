/// Carrying an intention across a scene load. The game runs the command in the next scene (game/scene_commands.h);
/// the load of the menu scene reaches it through the scene driver (core/scene_driver.h).
#pragma once

#include "core/config/game_mode.h"

namespace Kordo {

/// The scene of all menus.
inline constexpr const char* MenuSceneName = "TrainingRoom";

/// What the next scene does first. The last writer before the load wins.
inline SwitchCommand CacheCommand = SwitchCommand::None;
inline bool IsChangeScene = false;

bool IsInMenuScene();
/// Loads the menu scene, which then runs the command.
void LoadMenuScene(SwitchCommand command);
/// Ends the program.
void Quit();

}  // namespace Kordo
