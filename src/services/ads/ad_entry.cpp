/*
 * Keeps the latest banner, interstitial and videos in optionals, so a new load replaces the ad of
 * that kind and a show uses what is there. Placement ids are read from the deployment settings
 * when a load is asked for. OnStart starts the service before it sets Instance.
 */
#include "services/ads/ad_entry.h"

#include "platform/storage/deployment.h"

using namespace Lumenet;

namespace {

constexpr float FullScreenLoadDelay = 99;

}  // namespace

void main::OnStart() {
    InitSDK();
    Instance = this;
}

void main::InitSDK() {
    constexpr bool Debug = false;
    AdSdk::Init(adContext.GetActivity(), Deployment::Text("ads.appId"), Debug,
                std::make_shared<OnLmInitListenerProxy>());
}

void main::LoadBanner() {
    LogUtils::print("加载banner广告");
    banner.emplace(Deployment::Text("ads.banner"));
    banner->loadBanner();
}

void main::LoadSplash() {
    LogUtils::print("加载开屏广告");
    // The wrapper may end with this call: its constructor queues work that holds its own copies.
    const LumenetSplash splash(Deployment::Text("ads.splash"));
}

void main::LoadNative() { const LumenetNative native(Deployment::Text("ads.native")); }

void main::LoadInterstitial() { interstitial.emplace(Deployment::Text("ads.interstitial")); }

// Before any load this does nothing, unlike the two videos, which then load.
void main::ShowInterstitial() {
    if (interstitial) interstitial->show();
}

void main::LoadRewardVideo() { rewardVideo.emplace(Deployment::Text("ads.rewardVideo")); }

void main::ShowRewardVideo() { rewardVideo ? rewardVideo->show() : LoadRewardVideo(); }

void main::LoadFullScreenVideo() { fullScreenVideo.emplace(Deployment::Text("ads.fullScreenVideo")); }

void main::ShowFullScreenVideo() { fullScreenVideo ? fullScreenVideo->show() : LoadFullScreenVideo(); }

void main::DoDelayLoadFullScreen() { StartRoutine(DelayLoadFullScreen(FullScreenLoadDelay)); }

Routine main::DelayLoadFullScreen(float seconds) {
    co_await Wait::Seconds(seconds);
    // Replaces a full-screen video that was loaded during the wait.
    LoadFullScreenVideo();
}
