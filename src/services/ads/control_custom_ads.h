/// The relay that turns the rewarded video's two outcomes into game events.
///
/// A screen subscribes just before it asks for the video, and unsubscribes in its handler. A video that is not ready,
/// or that the player skips, raises neither event.
#pragma once

#include "platform/base/event.h"

class ControlCustomAds {
public:
    using AdsEvent = Event<>;

    static ControlCustomAds& Instance();

    /// Subscribed to and raised on the main thread.
    AdsEvent OnVideoAdComplete;
    AdsEvent OnVideoAdFail;

    /// Both are safe on any thread.
    void VideoAdComplete();
    void VideoAdFail();
};
