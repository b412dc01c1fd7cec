/*
 * Compares the active scene's name with MenuSceneName, and passes quitting to the platform.
 */
#include "core/scene_commands.h"

#include "platform/base/application.h"
#include "platform/scene/scenes.h"

namespace Kordo {

bool IsInMenuScene() { return Scenes::ActiveName() == MenuSceneName; }

void Quit() { Application::Quit(); }

}  // namespace Kordo
