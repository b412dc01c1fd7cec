/*
 * Closes the loading screen by polling shared flags and writes its percentage text.
 */
#include "core/loading.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"

namespace Kordo {
namespace {

/// Seconds.
constexpr float ShortestLoadingScreen = 1;

/// Remembered, because a search finds it only while it is shown.
Handle<SceneObject> FLoadNumObj;

}  // namespace

void SetIsOpenLoadingScreen(bool isOpen) {
    FIsOpenLoadingScreen = isOpen;
    FOpenLoadingTime = Time::Now();
}

void CloseLoadingScreenWhenDue() {
    if (!FIsOpenLoadingScreen || !FIsLoadingFinish) return;
    // Opened at 12.0, the screen stays at 12.6, since 0.6 is below 1, and may close from 13.0.
    if (Math::Abs(Time::Now() - FOpenLoadingTime) < ShortestLoadingScreen) return;
    // The flags are cleared before the action runs, so a further call returns at the first check
    // and the action may open the screen again.
    FIsUseLoading = false;
    FIsOpenLoadingScreen = false;
    LoadingEndAction();
}

void SetLoadingActive(bool active) {
    if (!FLoadNumObj) FLoadNumObj = SceneObject::Find("TCanvas/LoadNum");
    if (FLoadNumObj) FLoadNumObj->SetActive(active);
}

void SetLoadingProgress(float progress) {
    constexpr double Hundredths = 100;
    const float percent = progress * 100;
    // Rounds to two decimals: 0.33333 becomes 33.333, then 3333.3, then 3333, shown as 33.33%.
    SetLoadingText(fmt::format("{}%", std::nearbyint(percent * Hundredths) / Hundredths));
}

void SetLoadingText(const std::string& text) {
    // Comes first because it also looks up FLoadNumObj, which the next line needs.
    SetLoadingActive(true);
    if (Text* label = FLoadNumObj ? FLoadNumObj->Get<Text>() : nullptr) label->text = text;
}

}  // namespace Kordo
