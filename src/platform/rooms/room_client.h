/// The state behind PhotonNetwork, and its answers to the server's messages.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "platform/rooms/room_callbacks.h"
#include "platform/wire/server_link.h"

class RoomClient {
public:
    enum class Phase { Disconnected, Connecting, Outside, Creating, Joining, JoiningRandom, InRoom, Leaving };

    /// The current peer's, or else the game's own.
    static RoomClient& Instance();

    void Connect(const wire::Address& address, const wire::Hello& hello);
    void Disconnect();
    /// Sends a request to enter a room. False unless the client is outside one.
    bool Enter(Phase entering, const wire::ClientMessage& request);
    bool Leave();
    /// False outside a room.
    bool SendToRoom(const wire::ClientMessage& message);
    RoomPlayer PlayerOf(int actor) const;

    void Dispatch();
    void Flush();

    std::unique_ptr<wire::ServerLink> link;
    Phase phase = Phase::Disconnected;
    CloudRegionCode region = CloudRegionCode::none;
    bool isPaused = false;
    bool isInsideLobby = false;
    std::vector<RoomInfo> roomList;
    wire::EnteredRoom entered;
    ServiceCounts counts;

private:
    bool DispatchOne();
    void OnLinkEnded(wire::ServerLink::Status status);
    void ArriveOutside();
    void LeaveLobby();

    void Handle(const wire::Welcome& message);
    void Handle(const wire::Refused& message);
    void Handle(const wire::RoomList& message);
    void Handle(const wire::EnteredRoom& message);
    void Handle(const wire::LeftRoom& message);
    void Handle(const wire::ActorJoined& message);
    void Handle(const wire::ActorLeft& message);
    void Handle(const wire::ChangeProperties& message);
    void Handle(const wire::ChangeAccess& message);
    void Handle(const wire::RoomEvent& message);
    void Handle(const ServiceCounts& message);
    /// The store client's messages.
    void Handle(const auto& /*message*/) {}

    /// Callbacks that are due. They run one by one in the pump, so that each sees what the one before it did.
    template <class Handler, class... Arguments>
    void Post(Handler handler, Arguments... arguments) {
        notices.emplace_back([=] { RoomCallbacks::Notify(handler, arguments...); });
    }

    std::deque<std::function<void()>> notices;
    /// The listeners have been told of a room and not yet of its end.
    bool owesLeftRoom = false;
    bool owesDisconnected = false;
    /// The connection under way brings credentials for the service to check.
    bool hasCredentials = false;
};
