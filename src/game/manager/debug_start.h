/// Starting straight into a battle or the main menu, as the deployment settings under "debug." ask.
#pragma once

#include "platform/content/asset.h"

class GlobalInfo;

namespace DebugStart {

/// The full configuration, loaded at once and set up for that start. Null when none is asked for, or it cannot be had.
Ref<GlobalInfo> LoadConfig();
/// Overrides those of the player's stored rules that the settings name, without storing anything.
void OverrideStoredRules();

/// Sets up the battle that the configuration's debug options describe, and goes to its stage unless the scene that is
/// being prepared is to be used.
void StartGameImmediately(bool isFirstScene);

}  // namespace DebugStart
