/// Components that run a stage's light and sky, and dress it for particular fighters.
#pragma once

#include <string>
#include <vector>

#include "platform/math/random.h"
#include "platform/render/sky.h"
#include "platform/render/texture.h"

/// Sets an object's activity once, if one of the two fighters is the named character.
class DisappearController : public Component {
public:
    std::string ObjName;
    Handle<SceneObject> FoceusOnj;
    bool Re = false;
    KORDO_FIELDS(ObjName, FoceusOnj, Re)

    void OnStart() override { m_IsEnd = ObjName.empty() || !FoceusOnj; }
    void OnFrame() override;

private:
    bool m_IsEnd = false;
};

/// Changes the weather once, if one of the two fighters is the named character.
class EnvironmentWeather : public Component {
public:
    std::string ObjName;
    /// Their activity becomes `Re`.
    std::vector<Handle<SceneObject>> WeatherObjs;
    /// These are switched off.
    std::vector<Handle<SceneObject>> MovingShip;
    Handle<Sky> DayLightController;
    bool Re = false;
    float DayLightTime = 5.4f;
    KORDO_FIELDS(ObjName, WeatherObjs, MovingShip, DayLightController, Re, DayLightTime)

    void OnStart() override { m_IsEnd = ObjName.empty() || WeatherObjs.empty(); }
    void OnFrame() override;

private:
    bool m_IsEnd = false;
};

/// Lightning: flashes its object's light at random intervals, swinging it up and down.
class EnvironmentLighting : public Component {
public:
    /// Seconds left of the wait or the flash.
    float Timer = 5;
    float LightingIntervalMin = 5;
    float LightingIntervalMax = 10;
    /// The length of a flash.
    float IntervalDelayTime = 1;
    KORDO_FIELDS(Timer, LightingIntervalMin, LightingIntervalMax, IntervalDelayTime)

    void OnStart() override;
    void OnFixedStep() override;

private:
    void Swing();

    Handle<Light> m_Light;
    bool isLighting = false;
    bool isPlus = false;
    Random random;
};

/// Moves the sky's time of day on in steps, up to an hour at which it switches objects on.
class AzureSkyTimeController : public Component {
public:
    Handle<Sky> DayLightController;
    /// Seconds between two steps, and hours in one.
    float ChangeTime = 2;
    float ValueInterval = 0.01f;
    float EndingValue = 18.19f;
    std::vector<Handle<SceneObject>> OnEndingEnableObjs;
    KORDO_FIELDS(DayLightController, ChangeTime, ValueInterval, EndingValue, OnEndingEnableObjs)

    void OnFixedStep() override;

private:
    float Timer = 0;
    bool isEnding = false;
};

/// Shows one of several sets of clouds, in its place in the sky.
class StreamSystem : public Component {
public:
    static inline int activeCloudModule = 0;

    int cloudHeight = 100;
    int cloudDirection = 0;
    int cloudSpeed = 10;
    std::vector<Handle<SceneObject>> CloudModules;
    KORDO_FIELDS(cloudHeight, cloudDirection, cloudSpeed, CloudModules)

    void OnFrame() override;
};

/// Holds a picture of the sky for whoever authors the stage.
class SkyToolsScript : public Component {
public:
    Ref<Texture> cubemap;
    KORDO_FIELDS(cubemap)
};

KORDO_ENUM(LightingDataType, UserData, Kordo_Config, SelfValus);

struct LightingScaleInfo {
    std::vector<Handle<Light>> Lightings;
    Handle<Sky> AzureSky;
    KORDO_FIELDS(Lightings, AzureSky)
};

/// Scales a stage's lights by the configuration's lighting scale.
class LightingScale : public Component {
public:
    LightingScaleInfo Info;
    LightingDataType LDType = LightingDataType::Kordo_Config;
    KORDO_FIELDS(Info, LDType)

    void HandleScale(float scale);
    /// Takes the scene's sky, and its enabled lights except the sky's own.
    void FindLighting();

    void OnStart() override;
};
