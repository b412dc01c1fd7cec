/// Turns the room client's callbacks into the online interface's events.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

class PhotonConnector : public Component {
public:
    /// The room's master client changed.
    Event<> OnMasterClientLeave;
    /// The connection to the service ended.
    Event<> OnPhotonDisconnected;
    /// The service refused the connection because it is full.
    Event<> OnPhotonPlayerFull;
};
