/// The advertising service. This one is local: it shows the game's own cards and sends nothing anywhere.
/// Listeners are called on the main thread, never from inside a call.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/host.h"

namespace AdSdk {

struct Listener {
    virtual ~Listener() = default;
};

struct InitListener : Listener {
    virtual void onSucceed() = 0;
    virtual void onFailed(const std::string& msg) = 0;
};

struct BannerListener : Listener {
    /// The view is in no container yet.
    virtual void onBannerLoaded(SceneObject* view) = 0;
    virtual void onBannerFailed(const std::string& msg) = 0;
    virtual void onBannerClicked() = 0;
    virtual void onBannerClosed() = 0;
};

struct SplashListener : Listener {
    virtual void onSplashDismissed() = 0;
    virtual void onSplashLoadFailed(const std::string& msg) = 0;
    virtual void onSplashClicked() = 0;
};

struct InterstitialListener : Listener {
    virtual void onInterstitialLoaded() = 0;
    virtual void onInterstitialLoadFailed(const std::string& msg) = 0;
    virtual void onInterstitialClicked() = 0;
    virtual void onInterstitialClosed() = 0;
};

struct NativeListener : Listener {
    virtual void onNativeAdLoaded(SceneObject* view) = 0;
    virtual void onNativeAdError(const std::string& msg) = 0;
    virtual void onNativeAdExposure() = 0;
    virtual void onNativeAdClicked() = 0;
    virtual void onNativeAdClosed() = 0;
};

struct VideoListener : Listener {
    virtual void onVideoAdLoaded() = 0;
    virtual void onVideoAdShow() = 0;
    virtual void onVideoAdFailed(const std::string& msg) = 0;
    virtual void onVideoAdClosed() = 0;
};

struct RewardVideoListener : VideoListener {
    virtual void onVideoAdClicked() = 0;
    /// Not for a video that was skipped.
    virtual void onVideoAdComplete() = 0;
};

struct FullScreenVideoListener : VideoListener {
    virtual void onAdVideoBarClick() = 0;
    virtual void onVideoAdComplete(bool skip) = 0;
};

void Init(Host::Activity& activity, const std::string& appId, bool debug, std::shared_ptr<InitListener> listener);

class Banner {
public:
    Banner(Host::Activity& activity, std::string posId, std::shared_ptr<BannerListener> listener);
    void loadAd() const;

private:
    std::string posId;
    std::shared_ptr<BannerListener> listener;
};

class Splash {
public:
    /// Shows itself in the container as soon as it is loaded.
    void loadSplashAd(Host::Activity& activity, SceneObject* container, const std::string& posId,
                      std::shared_ptr<SplashListener> listener) const;
};

struct NativeAdSize {
    int width = Host::MatchParent;
    int height = Host::WrapContent;
};

/// Loads itself.
class Native {
public:
    Native(Host::Activity& activity, const std::string& posId, NativeAdSize size,
           std::shared_ptr<NativeListener> listener);
};

/// An advertisement that takes the whole screen. It loads itself, and is ready again after every showing.
class PageAd {
public:
    bool isReady() const { return *ready; }
    /// Does nothing unless it is ready. With `withReward` the page says that leaving it early gives up a reward.
    void show(bool withReward = false) const;

protected:
    struct Callbacks {
        std::function<void()> loaded;
        std::function<void(const std::string&)> failed;
        std::function<void()> shown;
        std::function<void()> clicked;
        std::function<void(bool completed)> closed;
    };
    PageAd(std::string page, const std::string& posId, Callbacks callbacks);

private:
    std::string page;
    Callbacks callbacks;
    /// Shared with the callbacks under way, which may outlive this object.
    std::shared_ptr<bool> ready = std::make_shared<bool>(false);
};

class Interstitial : public PageAd {
public:
    Interstitial(Host::Activity& activity, const std::string& posId, const std::shared_ptr<InterstitialListener>& to);
};

class RewardVideo : public PageAd {
public:
    RewardVideo(Host::Activity& activity, const std::string& posId, const std::shared_ptr<RewardVideoListener>& to);
    /// Whether a reward waits is for the app to say.
    void show(bool withReward = true) const { PageAd::show(withReward); }
};

class FullScreenVideo : public PageAd {
public:
    FullScreenVideo(Host::Activity& activity, const std::string& posId, int orientation,
                    const std::shared_ptr<FullScreenVideoListener>& to);
};

}  // namespace AdSdk
