/*
 * Lets core code reach the game's scene and story functions through the SceneDriver interface, by
 * forwarding each call to its namesake in Kordo::Driver. InstallScenes has to run before core uses
 * the driver.
 */
#include "core/scene_driver.h"
#include "game/drivers.h"
#include "game/loading/loading.h"
#include "game/scene_commands.h"
#include "game/story.h"

namespace {

class GameScenes final : public SceneDriver {
public:
    void LoadMenuScene(SwitchCommand command) override { Kordo::Driver::LoadMenuScene(command); }
    void StartLoading() override { Kordo::Driver::StartLoading(); }
    void SaveClearIfStoryWon() override { Kordo::Driver::SaveClearIfStoryWon(); }
    void _StartStoryModeBattle(float fadeTime) override { Kordo::Driver::_StartStoryModeBattle(fadeTime); }
};

GameScenes scenes;

}  // namespace

void Kordo::Driver::InstallScenes() { InstallSceneDriver(scenes); }
