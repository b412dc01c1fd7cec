/// The lobby's panel for the room that the player is in.
#pragma once

#include "screens/kordo_screen.h"

class NetworkRoomScreen : public KordoScreen {
public:
    /// Seconds until a spectator asks for the running match's state; 0 when it will not.
    static inline float GetStageInfoTime = 0;

    /// Tells a spectator that the fighters are choosing.
    void ShowWaitPlayerSelect() {}
};
