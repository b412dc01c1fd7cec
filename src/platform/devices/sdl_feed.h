/// Feeds the devices from SDL's events. The window owns the event queue and passes each event on.
#pragma once

#include "platform/math/vector.h"

union SDL_Event;

namespace Devices {

/// Where the game's screen lies in the window. Window units count from the top-left corner.
struct PointerMapping {
    Vector2 windowSize{1, 1};
    Vector2 viewOrigin{0, 0};
    Vector2 viewSize{1, 1};
    /// The resolution that the game draws at.
    Vector2 screenSize{1, 1};
};

/// Starts pad support and connects the pads that are already plugged in.
void OpenSdlFeed();
void FeedSdlEvent(const SDL_Event& event, const PointerMapping& mapping);
void CloseSdlFeed();

}  // namespace Devices
