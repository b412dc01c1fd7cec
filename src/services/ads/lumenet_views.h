/// The advertisements that are views over the game: banner, splash and native.
#pragma once

#include <optional>

#include "platform/sdk/ad_sdk.h"

namespace Lumenet {

class LumenetBanner {
public:
    static constexpr int MATCH_PARENT = -1;
    static constexpr int WRAP_CONTENT = -2;
    static constexpr int GRAVITY_CENTER_TIGHT = 21;
    static constexpr int GRAVITY_TOP = 48;
    static constexpr int GRAVITY_TOP_CENTER = 49;
    static constexpr int GRAVITY_BOTTOM = 80;
    static constexpr int GRAVITY_CENTER_BOTTOM = 81;
    static constexpr int GRAVITY_RIGHT_BOTTOM = 85;

    explicit LumenetBanner(const std::string& posId);
    void loadBanner();

    const std::string posId;

private:
    struct OnLmBannerAdListenerProxy;

    /// Filled on the interface thread, whose posts may outlive this wrapper.
    std::shared_ptr<std::optional<AdSdk::Banner>> banner = std::make_shared<std::optional<AdSdk::Banner>>();
};

/// Loads and shows itself.
class LumenetSplash {
public:
    explicit LumenetSplash(const std::string& posId);

    const std::string posId;

private:
    struct OnLmSplashAdListenerProxy;
};

/// Loads and shows itself.
class LumenetNative {
public:
    static constexpr int MATCH_PARENT = -1;
    static constexpr int WRAP_CONTENT = -2;
    static constexpr int GRAVITY_CENTER = 17;

    explicit LumenetNative(const std::string& posId);

    const std::string posId;

private:
    struct OnLmNativeAdListenerProxy;

    AdSdk::Native nativeAd;
};

}  // namespace Lumenet
