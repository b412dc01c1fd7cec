/*
 * Wraps the SDK's interstitial, rewarded video and full-screen video, each made with a listener of
 * its own. Showing goes through the activity's UI thread, with a copy of the ad in the closure so
 * that the wrapper need not outlive it. Of the three listeners, the rewarded video's alone reports
 * to the game, through ControlCustomAds; the others just log.
 */
#include "services/ads/lumenet_pages.h"

#include "services/ads/control_custom_ads.h"
#include "services/ads/lumenet_context.h"

namespace Lumenet {
namespace {

Host::Activity& Activity() { return LumenetContext::GetInstance().GetActivity(); }

// Readiness is tested on the UI thread, at the moment of showing. For an ad that is not ready a
// line is logged and the request is dropped: nothing is kept for later.
void ShowVideo(const AdSdk::PageAd& videoAd, bool withReward = false) {
    Activity().RunOnUiThread(
        [videoAd, withReward] { videoAd.isReady() ? videoAd.show(withReward) : LogUtils::print("请先初始化广告"); });
}

/// The callbacks that both kinds of video have.
template <class Listener>
struct VideoProxy : Listener {
    void onVideoAdLoaded() override { LogUtils::print("-onVideoAdLoaded-"); }
    void onVideoAdShow() override { LogUtils::print("-onVideoAdShow-"); }
    void onVideoAdFailed(const std::string& msg) override { LogUtils::print("-onVideoAdFailed-：" + msg); }
    void onVideoAdClosed() override { LogUtils::print("-onVideoAdClosed-"); }
};

}  // namespace

struct LumenetInterstitial::OnLmInterstitialAdListenerProxy final : AdSdk::InterstitialListener {
    void onInterstitialLoaded() override { LogUtils::print("interstitial loaded---"); }
    void onInterstitialLoadFailed(const std::string& msg) override {
        LogUtils::print("interstitial onInterstitialLoadFailed---：" + msg);
    }
    void onInterstitialClicked() override {}
    void onInterstitialClosed() override { LogUtils::print("close interstitial"); }
};

LumenetInterstitial::LumenetInterstitial(const std::string& posId)
    : posId(posId), interstitialAd(Activity(), posId, std::make_shared<OnLmInterstitialAdListenerProxy>()) {}

void LumenetInterstitial::show() const {
    Activity().RunOnUiThread([ad = interstitialAd] { ad.show(); });
}

struct LumenetRewardVideo::OnLmRewardVideoAdListenerProxy final : VideoProxy<AdSdk::RewardVideoListener> {
    void onVideoAdFailed(const std::string& msg) override {
        // Named through the base to keep the shared log line; an unqualified call would call this
        // method again without end.
        VideoProxy::onVideoAdFailed(msg);
        // The relay moves to the main thread itself, so this may run on whatever thread the SDK
        // calls from.
        ControlCustomAds::Instance().VideoAdFail();
    }
    void onVideoAdClicked() override { LogUtils::print("-onVideoAdClicked-"); }
    void onVideoAdComplete() override {
        LogUtils::print("-onVideoAdComplete-");
        ControlCustomAds::Instance().VideoAdComplete();
    }
};

LumenetRewardVideo::LumenetRewardVideo(const std::string& posId)
    : posId(posId), videoAd(Activity(), posId, std::make_shared<OnLmRewardVideoAdListenerProxy>()) {}

// A screen that grants something for the video has subscribed by now. Nothing waits at the end of the boss battle.
void LumenetRewardVideo::show() const {
    // Subscribers are looked for here, when show is called, and not when the closure runs; one
    // that subscribes after this call does not change the reward flag.
    ShowVideo(videoAd, ControlCustomAds::Instance().OnVideoAdComplete.HasSubscribers());
}

struct LumenetFullScreenVideo::OnLmFullScreenVideoAdListenerProxy final : VideoProxy<AdSdk::FullScreenVideoListener> {
    void onAdVideoBarClick() override { LogUtils::print("-onAdVideoBarClick-"); }
    // Whether the video was skipped is written to the log and goes no further.
    void onVideoAdComplete(bool skip) override {
        LogUtils::print(std::string("-onVideoAdComplete-:") + (skip ? "True" : "False"));
    }
};

LumenetFullScreenVideo::LumenetFullScreenVideo(const std::string& posId)
    : posId(posId), videoAd(Activity(), posId, HORIZONTAL, std::make_shared<OnLmFullScreenVideoAdListenerProxy>()) {}

void LumenetFullScreenVideo::show() const { ShowVideo(videoAd); }

}  // namespace Lumenet
