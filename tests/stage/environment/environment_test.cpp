/*
 * Checks the components that set up and run a stage's surroundings: camera entry, weather,
 * lightning, time of day, light strength and the viewer's camera. Most tests spawn a stage from
 * YAML, run frames and read the scene back. Those that depend on the match put a fresh GlobalInfo
 * into Kordo::config first, since the components read the fighters and the lighting scale from
 * there.
 */
#include "core/config.h"
#include "core/config/global_info.h"
#include "fighters/character_info.h"
#include "platform/scene/scenes.h"
#include "stage/environment/begin_into_camera_controller.h"
#include "stage/environment/viewer_tools.h"
#include "stage/environment/weather.h"
#include "support/runtime_fixture.h"

namespace {

using Environment = RuntimeTest;

// Sets nothing but the name, which is what the weather test tells fighters apart by.
Ref<CharacterInfo> Named(const std::string& name) {
    auto character = std::make_shared<CharacterInfo>();
    character->characterName = name;
    return character;
}

TEST_F(Environment, TheStageAppearsAfterTheEntryDelayWithTheFogAsItWas) {
    for (const bool hasFog : {true, false}) {
        // The camera of the previous pass must go first, or Camera::Main() could still find it.
        Scenes::Clear();
        SceneObject* eye = Spawn("{name: Main Camera, Camera: {}, GlobalFog: {}, BeginIntoCameraController: {}}");
        eye->Get<GlobalFog>()->SetEnabled(hasFog);
        RunFrames(1);
        EXPECT_EQ(Camera::Main()->cullingMask, LayerMask());
        EXPECT_FALSE(eye->Get<GlobalFog>()->IsEnabled());

        int steps = 0;
        // The controller is stepped by hand. Ins becomes null when it has finished, so it is read
        // anew for every step, and the limit of 100 ends the loop if that never happens.
        for (; BeginIntoCameraController::Ins && steps < 100; ++steps) BeginIntoCameraController::Ins->DoFixedUpdate();
        EXPECT_NEAR(steps, 30, 1);
        EXPECT_EQ(Camera::Main()->clear, CameraClear::Skybox);
        // Comparing the complement shows that exactly these two layers are left out and all others
        // are drawn.
        EXPECT_EQ(~Camera::Main()->cullingMask.bits, LayerMask::Of({Layer::FrontEffect, Layer::DrawEffect}).bits);
        EXPECT_EQ(eye->Get<GlobalFog>()->IsEnabled(), hasFog);
    }
}

TEST_F(Environment, WeatherWaitsForBothFightersAndLooksOnlyOnce) {
    Kordo::config = std::make_shared<GlobalInfo>();
    Kordo::config->player1Character = Named("Aldren");
    SceneObject* stage = Spawn(R"(
Sky: {}
EnvironmentWeather: {ObjName: Boss, WeatherObjs: $/Rain, Re: true, MovingShip: $/Ship, DayLightController: $}
DisappearController: {ObjName: Kethu, FoceusOnj: $/Crowd}
children: {Rain: {active: false}, Ship: {}, Crowd: {}}
)");
    // Player 2 is not chosen yet. Giving up in these frames would leave the rain off when Boss
    // arrives.
    RunFrames(2);
    Kordo::config->player2Character = Named("Boss");
    RunFrames(1);
    EXPECT_TRUE(stage->FindChild("Rain")->IsActive());
    EXPECT_FALSE(stage->FindChild("Ship")->IsActive());
    EXPECT_EQ(stage->Get<Sky>()->timeOfDay, 5.4f);

    // Kethu is the name that DisappearController looks for, but it has already made its one check,
    // so the crowd stays.
    Kordo::config->player1Character = Named("Kethu");
    RunFrames(1);
    EXPECT_TRUE(stage->FindChild("Crowd")->IsActive());
}

TEST_F(Environment, LightningWaitsFlashesForASecondAndWaitsAgain) {
    const auto* light = Spawn("{rotation: [60, 0, 0], Light: {enabled: false}, EnvironmentLighting: {}}")->Get<Light>();
    // Counts the frames for which the light stays in the given state, and checks on each that its
    // tilt keeps within 20 degrees of the original 60.
    const auto framesWhile = [&](bool isOn) {
        int frames = 0;
        for (; light->IsEnabled() == isOn && frames < 1000; ++frames) {
            RunFrames(1);
            EXPECT_NEAR(Math::EulerAngles(light->Object().Rotation()).x, 60, 20.1f);
        }
        return frames;
    };
    EXPECT_NEAR(framesWhile(false), 300, 3);
    EXPECT_NEAR(framesWhile(true), 60, 3);
    // Later waits vary: 297 to 603 frames, which is 5 to 10 s with a margin of 3 frames. The first
    // wait is a steady 5 s.
    EXPECT_NEAR(framesWhile(false), 450, 153);
}

TEST_F(Environment, TheDayMovesOnUntilItsEndingAndThenStands) {
    SceneObject* sky = Spawn(R"(
Sky: {timeOfDay: 17}
AzureSkyTimeController: {DayLightController: $, ValueInterval: 0.5, OnEndingEnableObjs: $/Lamps}
children: {Lamps: {active: false}}
)");
    RunFrames(200);
    EXPECT_EQ(sky->Get<Sky>()->timeOfDay, 18);
    EXPECT_FALSE(sky->FindChild("Lamps")->IsActive());
    // The first 200 frames moved the time by 1, yet twice as many now add just 0.5, so it has
    // stopped at its ending.
    RunFrames(400);
    EXPECT_EQ(sky->Get<Sky>()->timeOfDay, 18.5f);
    EXPECT_TRUE(sky->FindChild("Lamps")->IsActive());
}

TEST_F(Environment, TheConfiguredLightingScaleReachesLightsAndSun) {
    Kordo::config = std::make_shared<GlobalInfo>();
    Kordo::config->LightingScale = 2;
    SceneObject* stage = Spawn(R"(
Sky: {sun: $/Sun Light}
LightingScale: {}
children: {Lamp: {Light: {intensity: 5}}, Sun Light: {Light: {}}}
)");
    stage->Get<LightingScale>()->FindLighting();
    RunFrames(2);
    // Two lights exist but one is listed: the sun is scaled apart from the lamps.
    EXPECT_EQ(stage->Get<LightingScale>()->Info.Lightings.size(), 1u);
    // Less than 5 * 2 = 10, so a lamp is not simply doubled.
    EXPECT_EQ(stage->FindChild("Lamp")->Get<Light>()->intensity, 8);
    EXPECT_EQ(stage->FindChild("Sun Light")->Get<Light>()->intensity, 2);
}

TEST_F(Environment, AnOrbitCameraLooksAtItsTargetFromItsRadius) {
    SceneObject* viewer = Spawn(R"(
CameraManager: {_lookatTarget: $/Target, _cameraToControl: $/Eye}
children: {Target: {position: [1, 2, 3]}, Eye: {}}
)");
    viewer->Get<CameraManager>()->SetCameraRadiusByValue(100);
    const SceneObject* eye = viewer->FindChild("Eye");
    // Going 32 along the view direction must land on the target, which proves distance and aim
    // together. The 100 asked for was cut to 32, the full ratio of 1.
    EXPECT_LT(Math::Distance(eye->Position() + eye->Forward() * 32.0f, {1, 2, 3}), 0.001f);
    EXPECT_EQ(viewer->Get<CameraManager>()->GetCameraRadiusByRatio(), 1);
}

}  // namespace
