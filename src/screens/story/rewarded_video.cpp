/*
 * Ties a screen's two actions to the outcome events of the shared ad controller, then asks the ad
 * entry for a video.
 */
#include "screens/story/rewarded_video.h"

#include "platform/base/log.h"
#include "services/ads/ad_entry.h"
#include "services/ads/control_custom_ads.h"

namespace RewardedVideo {

void Request(const Tracked* screen, Action whenWatched, Action whenFailed) {
    const auto once = [screen](Action outcome) {
        return [screen, outcome = std::move(outcome)] {
            // Both subscriptions go before the action runs, so the other outcome can't follow, and
            // a new request made inside the action is not removed again.
            Forget(screen);
            outcome();
        };
    };
    Forget(screen);
    // Subscribed before the video is asked for, so that an outcome raised during that call is
    // heard.
    ControlCustomAds::Instance().OnVideoAdComplete.Subscribe(screen, once(std::move(whenWatched)));
    ControlCustomAds::Instance().OnVideoAdFail.Subscribe(screen, once(std::move(whenFailed)));

    if (!main::Instance) return Log::Warning("No video can be shown: the ad entry is missing");
    main::Instance->ShowRewardVideo();
}

void Forget(const Tracked* screen) {
    ControlCustomAds::Instance().OnVideoAdComplete.Unsubscribe(screen);
    ControlCustomAds::Instance().OnVideoAdFail.Unsubscribe(screen);
}

}  // namespace RewardedVideo
