/*
 * Puts the banner, splash and native advertisements into the activity's root layout and takes them
 * out again. The SDK's callbacks arrive at a listener, which keeps handles to the views that a
 * later callback has to remove. The banner and the splash are made in closures on the UI thread,
 * the native ad directly in its constructor. Those closures carry copies of what they need, not
 * the wrapper itself.
 */
#include "services/ads/lumenet_views.h"

#include "platform/scene/scene_object.h"
#include "services/ads/lumenet_context.h"

namespace Lumenet {
namespace {

constexpr int NativeTopMargin = 100;

LumenetContext& Context() { return LumenetContext::GetInstance(); }

}  // namespace

struct LumenetBanner::OnLmBannerAdListenerProxy final : AdSdk::BannerListener {
    // Looked up when the listener is made, so the banner is removed from the same layout it was
    // added to.
    Handle<SceneObject> parentContainer = Context().GetRootLayout();
    Handle<SceneObject> bannerView;

    void onBannerLoaded(SceneObject* view) override {
        LogUtils::print("Banner loaded");
        // Kept for onBannerClosed, which is given no view.
        bannerView = view;
        Context().RunOnUIThread([container = parentContainer, view = bannerView] {
            Host::AddView(container, view, {WRAP_CONTENT, WRAP_CONTENT, GRAVITY_CENTER_BOTTOM});
        });
    }
    void onBannerFailed(const std::string& msg) override { LogUtils::print("Banner onBannerLoadFailed:" + msg); }
    void onBannerClicked() override { LogUtils::print("Banner Clicked"); }
    void onBannerClosed() override {
        Host::RemoveView(parentContainer, bannerView);
        LogUtils::print("close Banner");
    }
};

LumenetBanner::LumenetBanner(const std::string& posId) : posId(posId) {
    // Copies the holder and the id, so the closure does not depend on this wrapper still being
    // there.
    Context().RunOnUIThread([banner = banner, posId] {
        banner->emplace(Context().GetActivity(), posId, std::make_shared<OnLmBannerAdListenerProxy>());
    });
}

void LumenetBanner::loadBanner() {
    LogUtils::print("loadBanner---");
    Context().RunOnUIThread([banner = banner] {
        // The constructor fills the holder in a closure of its own; while it is still empty, this
        // load is dropped, not retried.
        if (*banner) (*banner)->loadAd();
    });
}

struct LumenetSplash::OnLmSplashAdListenerProxy final : AdSdk::SplashListener {
    Handle<SceneObject> parentContainer;
    Handle<SceneObject> splashContainer;

    void onSplashDismissed() override {
        LogUtils::print("splash clo loaded");
        RemoveContainer();
    }
    void onSplashLoadFailed(const std::string& msg) override {
        RemoveContainer();
        LogUtils::print("splash onSplashLoadFailed" + msg);
    }
    void onSplashClicked() override {
        RemoveContainer();
        LogUtils::print("onSplashClicked");
    }

    // Dismissal, failure and click all end here. The closure copies both handles, so it does not
    // need the listener to live on; an empty container handle skips Destroy.
    void RemoveContainer() const {
        Context().RunOnUIThread([parent = parentContainer, container = splashContainer] {
            Host::RemoveView(parent, container);
            if (container) container->Destroy();
        });
    }
};

LumenetSplash::LumenetSplash(const std::string& posId) : posId(posId) {
    Context().RunOnUIThread([posId] {
        const auto proxy = std::make_shared<OnLmSplashAdListenerProxy>();
        // Both handles must be set before loadSplashAd, since the listener's callbacks remove the
        // container through them.
        proxy->parentContainer = Context().GetRootLayout();
        proxy->splashContainer = Host::NewFrameLayout();
        Host::AddView(proxy->parentContainer, proxy->splashContainer);
        AdSdk::Splash().loadSplashAd(Context().GetActivity(), proxy->splashContainer, posId, proxy);
        LogUtils::print("splash load posId = " + posId);
    });
}

struct LumenetNative::OnLmNativeAdListenerProxy final : AdSdk::NativeListener {
    Handle<SceneObject> nativeAdView;

    void onNativeAdLoaded(SceneObject* view) override {
        LogUtils::print("-onNativeAdLoaded-");
        // Kept so that onNativeAdClosed can find the view; the closure below takes its own copy.
        nativeAdView = view;
        Context().RunOnUIThread([view = nativeAdView] {
            // Without a view the layout is left as it was.
            if (!view) return;
            SceneObject* root = Context().GetRootLayout();
            if (Host::IndexOfChild(root, view) > 0) Host::RemoveView(root, view);
            Host::AddView(root, view, {.width = MATCH_PARENT, .height = WRAP_CONTENT, .topMargin = NativeTopMargin});
        });
    }
    void onNativeAdError(const std::string& msg) override { LogUtils::print("-onNativeAdError-" + msg); }
    void onNativeAdExposure() override { LogUtils::print("-onNativeAdExposure-"); }
    void onNativeAdClicked() override { LogUtils::print("-onNativeAdClicked-"); }
    void onNativeAdClosed() override {
        LogUtils::print("-onNativeAdClosed-");
        Host::RemoveView(Context().GetRootLayout(), nativeAdView);
    }
};

LumenetNative::LumenetNative(const std::string& posId)
    : posId(posId),
      nativeAd(Context().GetActivity(), posId, {MATCH_PARENT, WRAP_CONTENT},
               std::make_shared<OnLmNativeAdListenerProxy>()) {}

}  // namespace Lumenet
