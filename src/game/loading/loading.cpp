/*
 * Brings in the configuration and the loading pictures from bundles and hands them to the manager.
 * StartLoading fades to the loading screen and starts the load of the full configuration, whose
 * callback publishes it and wakes the manager again. The pictures take two steps: one bundle gives
 * their number, and a shuffled list then decides which picture bundle is loaded next. Each load
 * runs as a routine of the manager.
 */
#include "game/loading/loading.h"

#include <numeric>

#include "core/config.h"
#include "core/delayed_actions.h"
#include "core/loading.h"
#include "game/loading/a_bundle.h"
#include "game/manager/kordo_manager.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "screens/flow/mode_starters.h"
#include "screens/screen_switch.h"

namespace Kordo::Driver {
namespace {

/// Seconds.
constexpr float MainMenuDelay = 0.1f;

void ShowLoadingScreenAndLoad(float fadeTime) {
    _StartLoadingScreen(fadeTime);
    KordoManager::First()->LoadGlobalInfo();
}

}  // namespace

void StartLoading() {
    // With no load wanted, or after Set_Kordo_Config has marked it finished, the menu opens
    // without a fade.
    if (!IsInitUseLoading || FIsLoadingFinish) return StartMainMenuScreen(0.0f);
    // A second call while the screen is open is ignored, so the configuration is not requested
    // twice.
    if (FIsOpenLoadingScreen) return;
    SetIsOpenLoadingScreen(true);
    LoadingEndAction = [] { DoDelayAction(MainMenuDelay, [] { StartMainMenuScreen(); }); };
    // One half for fading out and one for the loading screen: a duration of 1 gives 0.5 seconds
    // each.
    const float halfFade = config->gameGUI.screenFadeDuration / 2;
    FadeOutToSwitch(halfFade, [halfFade] { ShowLoadingScreenAndLoad(halfFade); });
}

}  // namespace Kordo::Driver

// The routines below are the manager's own and end with it, so their callbacks may hold `this`.

void KordoManager::LoadStartConfig() {
    StartRoutine(
        ABundle::LoadAssetBundle<GlobalInfo>(ABundleVal::StartConfigName, [this](const Ref<GlobalInfo>& loaded) {
            Start_Config = loaded;
            Init_Start_Config();
        }));
}

void KordoManager::LoadGlobalInfo() {
    StartRoutine(ABundle::LoadAssetBundle<GlobalInfo>(ABundleVal::GlobalInfoName,
                                                      std::bind_front(&KordoManager::Set_Kordo_Config, this),
                                                      std::bind_front(&KordoManager::Set_Kordo_Config_Progress, this)));
}

void KordoManager::Set_Kordo_Config(const Ref<GlobalInfo>& loaded) {
    Kordo::SetLoadingActive(false);
    Kordo_Config = loaded;
    // The full configuration takes over the notice and intro screens of the start configuration,
    // where there is one.
    if (Start_Config) {
        loaded->gameGUI.statementScreen = Start_Config->gameGUI.statementScreen;
        loaded->gameGUI.introScreen = Start_Config->gameGUI.introScreen;
    }
    // Configuration and finished flag are in place before ReAwake, which prepares the scene with
    // them.
    Kordo::config = loaded;
    Kordo::FIsLoadingFinish = true;
    ReAwake(false);
}

void KordoManager::LoadLoadingBGNum() {
    StartRoutine(ABundle::LoadAssetBundle<ABundleData>(ABundleVal::LoadingName, [this](const Ref<ABundleData>& data) {
        // A negative number counts as 0, which leaves the list empty and the shuffle without a
        // step.
        FLoadingList.resize(std::max(data->LoadingNum, 0));
        std::iota(FLoadingList.begin(), FLoadingList.end(), 0);
        for (int& number : FLoadingList) std::swap(number, FLoadingList[Random::Shared().Range(0, data->LoadingNum)]);
        LoadLoadingBG();
    }));
}

void KordoManager::LoadLoadingBG() {
    if (FLoadingList.empty()) return;
    // Wraps here because the step below may leave the index one past the end: with 3 pictures, 3
    // becomes 0. The test for an empty list must come first, as a remainder by 0 is undefined.
    FLoadingIndex %= Count(FLoadingList);
    const std::string bundle = fmt::format("{}_{}", ABundleVal::LoadingName, FLoadingList[FLoadingIndex++]);
    StartRoutine(ABundle::LoadAssetBundle<ABundleLoadingData>(
        bundle, [this](const Ref<ABundleLoadingData>& data) { LoadingBG = data->Loading; }));
}
