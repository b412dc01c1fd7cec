/*
 * Serves advertisements from local views and pages and answers through listeners. Requests pass
 * through Load, which posts its checks and then reports success or a reason for failure. Banner,
 * Splash and Native build their view at that point, whereas PageAd merely becomes ready and opens
 * its page in show. The posted callbacks hold listeners by shared pointer, so an answer can arrive
 * after the requesting object is gone.
 */
#include "platform/sdk/ad_sdk.h"

#include "platform/sdk/service_view.h"
#include "platform/storage/deployment.h"

namespace AdSdk {
namespace {

constexpr char NothingToShow[] = "no advertisement is available";

bool isInitialized = false;

/// Answers in the next frame.
void Load(const std::string& posId, std::function<void()> loaded, std::function<void(const std::string&)> failed) {
    // Captures by value, since the caller's arguments may be gone when this runs. The checks
    // belong to that later moment too: an Init made after the request but before the answer still
    // counts.
    Host::Post([=] {
        if (!isInitialized) return failed("the service is not initialised");
        if (posId.empty()) return failed("the placement has no id");
        if (!Deployment::Flag("ads.available", true)) return failed(NothingToShow);
        loaded();
    });
}

void LoadView(const std::string& posId, const std::string& name, const std::function<void(ServiceView&)>& loaded,
              const std::function<void(const std::string&)>& failed) {
    // A view that cannot be created is reported through the same failure callback as a refused
    // load, so the listener has one path to handle.
    const auto create = [=] {
        ServiceView* view = ServiceView::Create(name);
        view ? loaded(*view) : failed(NothingToShow);
    };
    Load(posId, create, failed);
}

}  // namespace

void Init(Host::Activity&, const std::string& appId, bool, std::shared_ptr<InitListener> listener) {
    // The flag changes at once, while the listener hears of it only in the posted call.
    isInitialized = !appId.empty();
    Host::Post([listener = std::move(listener)] {
        isInitialized ? listener->onSucceed() : listener->onFailed("the application has no id");
    });
}

Banner::Banner(Host::Activity&, std::string posId, std::shared_ptr<BannerListener> listener)
    : posId(std::move(posId)), listener(std::move(listener)) {}

void Banner::loadAd() const {
    // Copies the listener instead of capturing this, so the Banner may be destroyed before the
    // answer. The handlers are subscribed before onBannerLoaded, in which the listener may already
    // show the view.
    const auto loaded = [to = listener](ServiceView& view) {
        view.OnClicked.Subscribe([to] { to->onBannerClicked(); });
        view.OnClosed.Subscribe([to](bool) { to->onBannerClosed(); });
        to->onBannerLoaded(&view.Object());
    };
    LoadView(posId, "Banner", loaded, [to = listener](const std::string& msg) { to->onBannerFailed(msg); });
}

void Splash::loadSplashAd(Host::Activity&, SceneObject* container, const std::string& posId,
                          std::shared_ptr<SplashListener> listener) const {
    // The container may be destroyed while the load is under way, so it is held by a handle and
    // not by a bare pointer.
    const auto loaded = [listener, container = Handle<SceneObject>(container)](ServiceView& view) {
        view.OnClicked.Subscribe([listener] { listener->onSplashClicked(); });
        view.OnClosed.Subscribe([listener](bool) { listener->onSplashDismissed(); });
        Host::AddView(container, &view.Object());
    };
    LoadView(posId, "Splash", loaded, [listener](const std::string& msg) { listener->onSplashLoadFailed(msg); });
}

Native::Native(Host::Activity&, const std::string& posId, NativeAdSize, std::shared_ptr<NativeListener> listener) {
    const auto loaded = [listener](ServiceView& view) {
        view.OnClicked.Subscribe([listener] { listener->onNativeAdClicked(); });
        view.OnClosed.Subscribe([listener](bool) { listener->onNativeAdClosed(); });
        listener->onNativeAdLoaded(&view.Object());
        // The view counts as exposed only if the listener has made it active by the time
        // onNativeAdLoaded returns.
        if (view.Object().IsActive()) listener->onNativeAdExposure();
    };
    LoadView(posId, "Banner", loaded, [listener](const std::string& msg) { listener->onNativeAdError(msg); });
}

PageAd::PageAd(std::string page, const std::string& posId, Callbacks given)
    : page(std::move(page)), callbacks(std::move(given)) {
    // The flag is captured through its shared pointer, so setting it needs no living PageAd. Its
    // member initialiser has already run when this body starts.
    const auto loaded = [ready = ready, tell = callbacks.loaded] {
        *ready = true;
        tell();
    };
    Load(posId, loaded, callbacks.failed);
}

void PageAd::show(bool withReward) const {
    if (!*ready) return;
    ServiceView* view = ServiceView::OpenPage(page);
    // Readiness is given up only once a page has opened. After this failure the advertisement is
    // still ready, and show can be tried again.
    if (!view) return Host::Post([failed = callbacks.failed] { failed("it cannot be shown now"); });
    if (view->rewardNote) view->rewardNote->SetActive(withReward);

    *ready = false;
    Host::Post(callbacks.shown);
    view->OnClicked.Subscribe(callbacks.clicked);
    // By the next frame the page is gone, and the listener finds the game in front again.
    view->OnClosed.Subscribe([ready = ready, tell = callbacks](bool completed) {
        // Ready is set before the listener is told, so it may call show from inside its closed
        // callback. One full showing yields shown, closed and then loaded, the last announcing the
        // next advertisement without a new request.
        Host::Post([=] {
            *ready = true;
            tell.closed(completed);
            tell.loaded();
        });
    });
}

// The shown callback is an empty lambda because this listener has no such event, and calling an
// unset std::function would throw.
Interstitial::Interstitial(Host::Activity&, const std::string& posId, const std::shared_ptr<InterstitialListener>& to)
    : PageAd("Interstitial", posId,
             {.loaded = [to] { to->onInterstitialLoaded(); },
              .failed = [to](const std::string& msg) { to->onInterstitialLoadFailed(msg); },
              .shown = [] {},
              .clicked = [to] { to->onInterstitialClicked(); },
              .closed = [to](bool) { to->onInterstitialClosed(); }}) {}

RewardVideo::RewardVideo(Host::Activity&, const std::string& posId, const std::shared_ptr<RewardVideoListener>& to)
    : PageAd("Video", posId,
             {.loaded = [to] { to->onVideoAdLoaded(); },
              .failed = [to](const std::string& msg) { to->onVideoAdFailed(msg); },
              .shown = [to] { to->onVideoAdShow(); },
              .clicked = [to] { to->onVideoAdClicked(); },
              .closed =
                  [to](bool completed) {
                      // A video watched to the end gives onVideoAdComplete and then
                      // onVideoAdClosed; a skipped one gives only the latter. A reward can thus be
                      // settled before the closing is handled.
                      if (completed) to->onVideoAdComplete();
                      to->onVideoAdClosed();
                  }}) {}

FullScreenVideo::FullScreenVideo(Host::Activity&, const std::string& posId, int,
                                 const std::shared_ptr<FullScreenVideoListener>& to)
    : PageAd("Video", posId,
             {.loaded = [to] { to->onVideoAdLoaded(); },
              .failed = [to](const std::string& msg) { to->onVideoAdFailed(msg); },
              .shown = [to] { to->onVideoAdShow(); },
              .clicked = [to] { to->onAdVideoBarClick(); },
              .closed =
                  [to](bool completed) {
                      // Unlike RewardVideo, this reports completion in both cases and inverts the
                      // flag: completed true becomes skip false.
                      to->onVideoAdComplete(!completed);
                      to->onVideoAdClosed();
                  }}) {}

}  // namespace AdSdk
