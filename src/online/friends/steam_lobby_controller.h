/// Invitations through the store's friend lobby.
#pragma once

#include <string>

#include "platform/scene/component.h"

class SteamLobbyController : public Component {
public:
    /// The room's fields, to be handed to the friend who joins; empty when nobody is invited.
    std::string waitSendMsg;

    void DoSendInviteSteamFriend(const std::string& msg) { waitSendMsg = msg; }
    void ClearWaitSendMsg() { waitSendMsg.clear(); }
};
