/// How a screen asks for a rewarded video.
#pragma once

#include "platform/base/action.h"

namespace RewardedVideo {

/// At most one of the two actions runs, once, and only while the screen lives. A video that is skipped or not ready
/// has no outcome, so a new request takes the place of the screen's last one.
void Request(const Tracked* screen, Action whenWatched, Action whenFailed = {});
/// Drops the screen's request.
void Forget(const Tracked* screen);

}  // namespace RewardedVideo
