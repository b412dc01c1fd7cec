/// What the folders below the game may ask of the way from one scene to the next (the menu scene, the first load and
/// the story's battles), without depending on it. The game installs it at start-up; until then each call does nothing.
#pragma once

#include "core/config/game_mode.h"

class SceneDriver {
public:
    virtual void LoadMenuScene(SwitchCommand command) = 0;
    virtual void StartLoading() = 0;
    virtual void SaveClearIfStoryWon() = 0;
    virtual void _StartStoryModeBattle(float fadeTime) = 0;

protected:
    SceneDriver() = default;
    ~SceneDriver() = default;
    SceneDriver(const SceneDriver&) = default;
    SceneDriver& operator=(const SceneDriver&) = default;
};

namespace Kordo {

/// Stays installed for the rest of the run.
void InstallSceneDriver(SceneDriver& driver);

}  // namespace Kordo
