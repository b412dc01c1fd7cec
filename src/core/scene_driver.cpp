/*
 * Forwards free functions, which callers know from other headers, to whichever driver is
 * installed. The pointer starts at an object that ignores each call, so the functions may be
 * called before the installation.
 */
#include "core/scene_driver.h"

#include "core/loading.h"
#include "core/scene_commands.h"
#include "core/story.h"

namespace {

/// What the calls do before the game has installed its driver: nothing.
class NoScenes final : public SceneDriver {
public:
    void LoadMenuScene(SwitchCommand) override {}
    void StartLoading() override {}
    void SaveClearIfStoryWon() override {}
    void _StartStoryModeBattle(float) override {}
};

constinit NoScenes noScenes;
constinit SceneDriver* installed = &noScenes;

}  // namespace

namespace Kordo {

// Keeps only the address, so the driver has to outlive the calls that follow.
void InstallSceneDriver(SceneDriver& driver) { installed = &driver; }

void LoadMenuScene(SwitchCommand command) { installed->LoadMenuScene(command); }
void StartLoading() { installed->StartLoading(); }
void SaveClearIfStoryWon() { installed->SaveClearIfStoryWon(); }
void _StartStoryModeBattle(float fadeTime) { installed->_StartStoryModeBattle(fadeTime); }

}  // namespace Kordo
