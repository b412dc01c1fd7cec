/// A fixture for tests of the scene runtime alone: a virtual clock, an empty scene, a fresh data folder and every
/// content type, but no game. GameDriver (sim/game_driver.h) runs the whole game.
#pragma once

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/base/temp_folder.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

class RuntimeTest : public testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    /// Makes the baked content loadable.
    static void OpenContent();
    /// Copies a template written as YAML (without inheritance or `asset` key) into the scene.
    static SceneObject* Spawn(const std::string& yaml);

    void RunFrames(int count, double secondsEach = 1.0 / 60);

    VirtualClock clock;
    TempFolder dataFolder;
    Log::Capture log;
};
