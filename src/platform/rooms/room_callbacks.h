/// A component that hears from the room client while it runs. All calls come from inside the pump.
#pragma once

#include <string>
#include <vector>

#include "platform/rooms/peer.h"
#include "platform/scene/component.h"
#include "platform/wire/room_types.h"

/// `PreviousConnectionHeld`: the service still hears from this player's connection before, and lets it go only once
/// it has been silent for a moment.
KORDO_ENUM(DisconnectCause, ServerUnreachable, ConnectionLost, BadServerMessage, PreviousConnectionHeld);

class RoomCallbacks : public Component {
public:
    RoomCallbacks() {
        std::erase_if(all, [](const Handle<RoomCallbacks>& listener) { return !listener; });
        all.emplace_back(this);
    }

    /// Calls one of the handlers below on every running listener of the current peer.
    template <class... Parameters, class... Arguments>
    static void Notify(void (RoomCallbacks::*handler)(Parameters...), const Arguments&... arguments) {
        for (RoomCallbacks* listener : std::vector(all)) {
            if (listener && listener->IsRunning() && listener->peer == PhotonNetwork::currentPeer)
                (listener->*handler)(arguments...);
        }
    }

    /// The service has accepted the credentials.
    virtual void OnConnectedToPhoton() {}
    /// Before OnConnectedToPhoton, when the client brought a token or a ticket.
    virtual void OnCustomAuthenticationResponse() {}
    /// Outside every room: after connecting, and after leaving one.
    virtual void OnConnectedToMaster() {}
    /// The room list is there by now.
    virtual void OnJoinedLobby() {}
    virtual void OnLeftLobby() {}
    virtual void OnReceivedRoomListUpdate() {}
    /// The answer to PhotonNetwork::RequestCounts is in PhotonNetwork::Counts.
    virtual void OnLobbyStatisticsUpdate() {}

    /// Each of these four is followed by OnDisconnectedFromPhoton.
    virtual void OnFailedToConnectToPhoton(DisconnectCause /*cause*/) {}
    virtual void OnConnectionFail(DisconnectCause /*cause*/) {}
    virtual void OnCustomAuthenticationFailed(const std::string& /*text*/) {}
    virtual void OnPhotonMaxCccuReached() {}
    /// However a connection or an attempt ended. In a room, OnLeftRoom comes first.
    virtual void OnDisconnectedFromPhoton() {}

    /// Followed by OnJoinedRoom.
    virtual void OnCreatedRoom() {}
    virtual void OnJoinedRoom() {}
    virtual void OnLeftRoom() {}
    virtual void OnPhotonCreateRoomFailed(int /*code*/, const std::string& /*message*/) {}
    virtual void OnPhotonJoinRoomFailed(int /*code*/, const std::string& /*message*/) {}
    virtual void OnPhotonRandomJoinFailed(int /*code*/, const std::string& /*message*/) {}

    virtual void OnPhotonPlayerConnected(const RoomPlayer& /*player*/) {}
    virtual void OnPhotonPlayerDisconnected(const RoomPlayer& /*player*/) {}
    /// Before the old master's OnPhotonPlayerDisconnected.
    virtual void OnMasterClientSwitched(const RoomPlayer& /*newMaster*/) {}
    virtual void OnPhotonCustomRoomPropertiesChanged(const RoomProperties& /*changed*/) {}

protected:
    /// The client that it listens to: the one that was current when it was made.
    const PhotonNetwork::Peer peer = PhotonNetwork::currentPeer;

private:
    static inline std::vector<Handle<RoomCallbacks>> all;
};
