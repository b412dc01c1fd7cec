/// The ad entry: starts the advertising service, and loads and shows each kind of advertisement.
/// Its identifiers are the deployment settings under "ads". Content calls it "AdEntry".
#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "services/ads/lumenet_context.h"
#include "services/ads/lumenet_pages.h"
#include "services/ads/lumenet_views.h"

class main : public Component {
public:
    /// The one that started last.
    static inline Handle<main> Instance;

    void InitSDK();

    void LoadBanner();
    void LoadSplash();
    void LoadNative();
    void LoadInterstitial();
    void ShowInterstitial();

    void LoadRewardVideo();
    /// The outcome goes to ControlCustomAds. Before any load this only loads, for the next attempt.
    void ShowRewardVideo();
    void LoadFullScreenVideo();
    /// Before any load this only loads.
    void ShowFullScreenVideo();
    void DoDelayLoadFullScreen();

    void OnStart() override;

private:
    Routine DelayLoadFullScreen(float seconds);

    Lumenet::LumenetContext& adContext = Lumenet::LumenetContext::GetInstance();
    std::optional<Lumenet::LumenetBanner> banner;
    std::optional<Lumenet::LumenetInterstitial> interstitial;
    std::optional<Lumenet::LumenetRewardVideo> rewardVideo;
    std::optional<Lumenet::LumenetFullScreenVideo> fullScreenVideo;
};
