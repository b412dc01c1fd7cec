/// The room client's pump. The game works it from its fixed step, so that traffic lines up with the fight's frames.
#pragma once

#include "platform/scene/component.h"

class PhotonHandler : public Component {
public:
    /// Null until the client is first used.
    static inline Handle<PhotonHandler> Ins;

    /// Dispatches what has arrived.
    void DoRevUpdate() {}
    /// Sends what is queued.
    void DoSendUpdate() {}
};
