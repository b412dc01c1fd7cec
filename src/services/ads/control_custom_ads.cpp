/*
 * Hands each outcome of the rewarded video to the main thread, where the matching event is raised
 * for its subscribers.
 */
#include "services/ads/control_custom_ads.h"

#include "platform/sdk/host.h"

ControlCustomAds& ControlCustomAds::Instance() {
    static ControlCustomAds instance;
    return instance;
}

void ControlCustomAds::VideoAdComplete() {
    Host::RunOnMainThread([this] { OnVideoAdComplete.Raise(); });
}

void ControlCustomAds::VideoAdFail() {
    Host::RunOnMainThread([this] { OnVideoAdFail.Raise(); });
}
