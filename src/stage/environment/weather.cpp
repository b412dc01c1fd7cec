/*
 * Runs a stage's light and sky from per-frame and fixed-step callbacks. The fighter-dependent
 * components poll IsFighting until both characters are known, act at most once and then stay idle.
 * Lightning and the sky's clock each count a Timer down by the step's time and act when it runs
 * out. The lighting scale is applied once at the start, to the lights and sky held in Info.
 */
#include "stage/environment/weather.h"

#include <optional>

#include "core/config.h"
#include "core/config/global_info.h"
#include "core/players.h"
#include "fighters/character_info.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"

namespace {

/// Degrees of a lightning's pitch.
constexpr float SwingStep = 10;
constexpr float LeastSwing = 40;
constexpr float MostSwing = 80;
constexpr float FaintestFlash = 0.1f;
constexpr float BrightestFlash = 1.1f;
constexpr float MostIntensity = 8;
constexpr float CloudX = 5;
constexpr float CloudZ = 263;

/// Nothing until both characters are chosen.
std::optional<bool> IsFighting(const std::string& characterName) {
    if (!Kordo::config) return std::nullopt;
    const Ref<CharacterInfo> first = Kordo::GetPlayer1();
    const Ref<CharacterInfo> second = Kordo::GetPlayer2();
    // Unset is not the same as false: callers ask again in the next frame while it is unset, and
    // stop for good on either answer.
    if (!first || !second) return std::nullopt;
    return first->characterName == characterName || second->characterName == characterName;
}

void SetAllActive(const std::vector<Handle<SceneObject>>& objects, bool active) {
    for (SceneObject* object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void DisappearController::OnFrame() {
    if (m_IsEnd) return;
    const std::optional<bool> isFighting = IsFighting(ObjName);
    m_IsEnd = isFighting.has_value();
    if (isFighting == true && FoceusOnj) FoceusOnj->SetActive(Re);
}

void EnvironmentWeather::OnFrame() {
    if (m_IsEnd) return;
    const std::optional<bool> isFighting = IsFighting(ObjName);
    m_IsEnd = isFighting.has_value();
    // True for an unset answer as well as for false, so only a definite match gets past it.
    if (isFighting != true) return;
    SetAllActive(WeatherObjs, Re);
    if (DayLightController) DayLightController->timeOfDay = DayLightTime;
    SetAllActive(MovingShip, false);
}

void EnvironmentLighting::OnStart() {
    random.Seed(Random::SceneSeed());
    m_Light = Object().Get<Light>();
    if (!m_Light) Log::WarningOnce("\"{}\" has no light to flash.", Object().name);
}

// One Timer serves both phases, and each time it runs out the light toggles. With the defaults the
// light first flashes after 5 seconds, stays on for 1, then waits a random 5 to 10. A new
// brightness is drawn for each flash, and the light swings only while it is on.
void EnvironmentLighting::OnFixedStep() {
    if (!m_Light) return;
    if (Timer > 0) {
        Timer -= Time::Delta();
        if (isLighting) Swing();
        return;
    }
    isLighting = !isLighting;
    m_Light->SetEnabled(isLighting);
    if (isLighting) m_Light->intensity = random.Range(FaintestFlash, BrightestFlash);
    Timer = isLighting ? IntervalDelayTime : random.Range(LightingIntervalMin, LightingIntervalMax);
}

void EnvironmentLighting::Swing() {
    // DeltaAngle gives a signed pitch, so 350 degrees reads as -10, and rounding keeps errors of
    // the rotation's conversion from adding up over the steps.
    const float before = Math::Round(Math::DeltaAngle(0, Math::EulerAngles(Object().Rotation()).x));
    const float pitch = before + (isPlus ? SwingStep : -SwingStep);
    Object().SetRotation(Math::Euler(pitch, 0, 0));
    // The direction turns on reaching a limit: 70 goes to 80, and the next step goes back to 70,
    // down to 40 and up again.
    if (pitch >= MostSwing) isPlus = false;
    if (pitch <= LeastSwing) isPlus = true;
}

void AzureSkyTimeController::OnFixedStep() {
    if (isEnding) return;
    if (!DayLightController) return Log::WarningOnce("\"{}\" has no sky to move on.", Object().name);
    if (Timer > 0) {
        Timer -= Time::Delta();
        return;
    }
    // Timer starts at 0, so the first change comes in the first step. With the defaults an hour of
    // sky takes 100 changes, about 200 seconds.
    Timer = ChangeTime;
    DayLightController->timeOfDay += ValueInterval;
    isEnding = DayLightController->timeOfDay >= EndingValue;
    if (isEnding) SetAllActive(OnEndingEnableObjs, true);
}

void StreamSystem::OnFrame() {
    // The index is static and so shared by all instances. If it is out of range or its entry is
    // empty, the clouds are left as they are.
    SceneObject* shown = HasIndex(CloudModules, activeCloudModule) ? CloudModules[activeCloudModule].Get() : nullptr;
    if (!shown) return Log::WarningOnce("70:30 - Please attach skymodule objects to the OneDayController");
    shown->SetPosition({CloudX, cloudHeight, CloudZ});
    for (SceneObject* clouds : CloudModules) {
        if (clouds) clouds->SetActive(clouds == shown);
    }
}

// Lights are multiplied from their present intensity, so two calls with 0.5 leave a quarter, and 5
// scaled by 2 stops at 8. The sky's scale is replaced instead.
void LightingScale::HandleScale(float scale) {
    for (Light* light : Info.Lightings) {
        if (light) light->intensity = Math::Clamp(light->intensity * scale, 0.0f, MostIntensity);
    }
    if (Info.AzureSky) Info.AzureSky->DirLightScale = scale;
}

void LightingScale::FindLighting() {
    Info.Lightings.clear();
    for (Light* light : Light::All()) {
        // The sun and moon are told apart by object name alone. They are left out because the sky
        // gets the scale through DirLightScale.
        const std::string& name = light->Object().name;
        if (name != "Sun Light" && name != "Moon Light") Info.Lightings.emplace_back(light);
    }
    Info.AzureSky = Sky::Current();
}

void LightingScale::OnStart() {
    if (LDType == LightingDataType::Kordo_Config && Kordo::config) HandleScale(Kordo::config->LightingScale);
}
