/*
 * Plays the videos of the second video service through one shared object, which is also the
 * service's listener, and reports to analytics. A request for a rewarded video subscribes the
 * given screens to OnEnd. When the service says that a video is over, OnVideoFinished logs or
 * reports the result and then raises OnEnd, which calls those screens.
 */
#include "screens/story/orrin_plugins_tool_controller.h"

#include "platform/base/log.h"
#include "platform/sdk/analytics.h"
#include "platform/storage/deployment.h"
#include "screens/story/custom_arcade_continue_screen.h"
#include "screens/story/unlock/arcade_compelete_screen.h"

namespace {

void ReportPress(const std::string& what) { Analytics::CustomEvent("Press_Ads", {{"ads_type", what}}); }

// The kind is both the parameter's name and part of its value: "Realive" is sent as Realive = "Do
// Realive".
void ReportReward(const std::string& kind) { Analytics::CustomEvent("Reward Ads", {{kind, "Do " + kind}}); }

}  // namespace

OrrinPluginsToolController& OrrinPluginsToolController::Instance() {
    static OrrinPluginsToolController instance;
    return instance;
}

// The id is set in the initializer list because the body already starts the service with it. The
// object hands itself over as the listener, once, on the first call of Instance.
OrrinPluginsToolController::OrrinPluginsToolController() : gameId(Deployment::Text("ads.videoGameId")) {
    VideoService::Initialize(gameId, *this, /*testMode=*/false);
}

void OrrinPluginsToolController::ShowRewardedVideo(RewardedType type, CustomArcadeContinueScreen* screen,
                                                   ArcadeCompeleteScreen* aScreen) {
    VideoService::Show(_rewardedVideo);
    if (screen) OnEnd.Subscribe(screen, &CustomArcadeContinueScreen::RewardVedioEnd);
    if (aScreen) OnEnd.Subscribe(aScreen, &ArcadeCompeleteScreen::RewardVedioEnd);
    if (type == RewardedType::Realive) ReportReward("Realive");
    if (type == RewardedType::BonusReward) ReportReward("BonusReward");
}

void OrrinPluginsToolController::UnRegisteredRealiveUI(const CustomArcadeContinueScreen* screen,
                                                       const ArcadeCompeleteScreen* aScreen) {
    if (!OnEnd.HasSubscribers()) return;
    // Both pointers are brought to their common base so that one loop serves them. Either may be
    // null and is then passed over.
    for (const Tracked* given : std::initializer_list<const Tracked*>{screen, aScreen}) {
        if (!given) continue;
        OnEnd.Unsubscribe(given);
        Log::Info("UnRegistered Success");
    }
}

void OrrinPluginsToolController::ShowVideo() const { VideoService::Show(_video); }

void OrrinPluginsToolController::SendCustomEventMsg(const std::string& msg) const {
    Log::Info("Custom Event{}", msg);
    ReportPress(msg + "analytics.customEvent");
}

void OrrinPluginsToolController::OnVideoFinished(const std::string&, VideoService::ShowResult result) {
    switch (result) {
        case VideoService::ShowResult::Failed: Log::Warning("The ad did not finish due to an error."); break;
        case VideoService::ShowResult::Skipped:
            Log::Info("Skip Ads");
            ReportPress("Player Skip Ads");
            break;
        case VideoService::ShowResult::Finished: ReportPress("Player Finish Ads"); break;
    }
    // The placement name is not looked at, so the end of a video from ShowVideo raises the event
    // too.
    OnEnd.Raise();
}
