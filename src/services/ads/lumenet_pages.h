/// The advertisements that take the whole screen: interstitial, rewarded video and full-screen video.
/// Each loads when it is made and can be shown again and again.
#pragma once

#include "platform/sdk/ad_sdk.h"

namespace Lumenet {

class LumenetInterstitial {
public:
    explicit LumenetInterstitial(const std::string& posId);
    void show() const;

    const std::string posId;

private:
    struct OnLmInterstitialAdListenerProxy;

    AdSdk::Interstitial interstitialAd;
};

/// Reports its outcome to ControlCustomAds.
class LumenetRewardVideo {
public:
    explicit LumenetRewardVideo(const std::string& posId);
    void show() const;

    const std::string posId;

private:
    struct OnLmRewardVideoAdListenerProxy;

    AdSdk::RewardVideo videoAd;
};

class LumenetFullScreenVideo {
public:
    static constexpr int VERTICAL = 1;
    static constexpr int HORIZONTAL = 2;

    explicit LumenetFullScreenVideo(const std::string& posId);
    void show() const;

    const std::string posId;

private:
    struct OnLmFullScreenVideoAdListenerProxy;

    AdSdk::FullScreenVideo videoAd;
};

}  // namespace Lumenet
