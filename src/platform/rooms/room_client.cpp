/*
 * Runs the connection to the room service as a state machine over `phase`. Requests change the
 * phase at once and send a message; Dispatch later takes the server's messages and passes each to
 * its Handle overload, which updates the state and queues callbacks in `notices`. Queued callbacks
 * run before the next message is taken, so listeners see the state that their message left behind.
 * A lost link, a refused connection and a caller's request all end in Disconnect.
 */
#include "platform/rooms/room_client.h"

#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/rooms/photon_network.h"

RoomClient& RoomClient::Instance() {
    static RoomClient client;
    return PhotonNetwork::currentPeer ? *PhotonNetwork::currentPeer : client;
}

void RoomClient::Connect(const wire::Address& address, const wire::Hello& hello) {
    link = std::make_unique<wire::ServerLink>(address);
    link->Send(hello);
    phase = Phase::Connecting;
    region = hello.region;
    hasCredentials = !hello.credentials.token.empty() || !hello.credentials.ticket.empty();
    // The end of the last connection must not be taken for the end of this one.
    owesDisconnected = false;
}

// The exchange makes a second call do nothing, so the end is reported once. The callbacks are only
// queued here, which lets this be called from inside a handler or a callback.
void RoomClient::Disconnect() {
    if (std::exchange(phase, Phase::Disconnected) == Phase::Disconnected) return;
    link = nullptr;
    entered = {};
    LeaveLobby();
    if (std::exchange(owesLeftRoom, false)) Post(&RoomCallbacks::OnLeftRoom);
    // A flag rather than a notice: it is looked at only once the notices have run out, so
    // OnLeftRoom comes first, and a new Connect can still cancel it.
    owesDisconnected = true;
}

// The phase records which kind of entry is under way. That blocks a second request until the first
// is settled, and tells Handle(Refused) which failure to report.
bool RoomClient::Enter(Phase entering, const wire::ClientMessage& request) {
    if (phase != Phase::Outside) return false;
    phase = entering;
    link->Send(request);
    return true;
}

bool RoomClient::Leave() {
    // Relies on the order of Phase: Disconnected, Connecting and Outside have nothing to leave,
    // while Creating up to InRoom do.
    if (phase <= Phase::Outside || phase == Phase::Leaving) return false;
    phase = Phase::Leaving;
    // The room vanishes for queries at once, but owesLeftRoom stays set, so OnLeftRoom still waits
    // for the server's answer.
    entered = {};
    link->Send(wire::LeaveRoom());
    return true;
}

bool RoomClient::SendToRoom(const wire::ClientMessage& message) {
    if (phase == Phase::InRoom) link->Send(message);
    return phase == Phase::InRoom;
}

// The master is whoever stands first in the list. With actors {4, 7}, 4 is the master and 7 is
// not.
RoomPlayer RoomClient::PlayerOf(int actor) const { return {actor, IndexOf(entered.actors, actor) == 0}; }

// The pause is checked again before each step, so a callback that calls LoadingStart is the last
// to run; the rest stays queued.
void RoomClient::Dispatch() {
    if (link && !isPaused) link->Poll();
    while (!isPaused && DispatchOne()) continue;
}

void RoomClient::Flush() {
    if (link && !isPaused) link->Flush();
}

// Does one thing per call, in order of urgency. The link's end comes last, so that messages which
// arrived before it are still handled.
bool RoomClient::DispatchOne() {
    if (!notices.empty()) {
        // Taken off the queue before it runs, since the callback may add notices or replace the
        // whole client.
        const std::function<void()> notice = std::move(notices.front());
        notices.pop_front();
        notice();
    } else if (std::exchange(owesDisconnected, false)) {
        RoomCallbacks::Notify(&RoomCallbacks::OnDisconnectedFromPhoton);
    } else if (const std::optional<wire::ServerMessage> message = link ? link->Take() : std::nullopt) {
        std::visit([this](const auto& content) { this->Handle(content); }, *message);
    } else if (link && link->HasEnded()) {
        OnLinkEnded(link->CurrentStatus());
    } else {
        return false;
    }
    return true;
}

void RoomClient::OnLinkEnded(wire::ServerLink::Status status) {
    using Status = wire::ServerLink::Status;
    if (status == Status::Broken) {
        Log::Error("The room service sent what cannot be read.");
        notices.emplace_back([] { PhotonNetwork::OnPhotonError.Raise(); });
    }
    const DisconnectCause cause = status == Status::Broken ? DisconnectCause::BadServerMessage
                                  : status == Status::Lost ? DisconnectCause::ConnectionLost
                                                           : DisconnectCause::ServerUnreachable;
    // Must come before Disconnect, which resets the phase that is tested here. The cause is then
    // also heard before OnLeftRoom and OnDisconnectedFromPhoton.
    Post(phase == Phase::Connecting ? &RoomCallbacks::OnFailedToConnectToPhoton : &RoomCallbacks::OnConnectionFail,
         cause);
    Disconnect();
}

// Reached after connecting and after leaving a room, so the room list is asked for again each
// time. The client counts as inside the lobby only when that list arrives.
void RoomClient::ArriveOutside() {
    phase = Phase::Outside;
    Post(&RoomCallbacks::OnConnectedToMaster);
    if (PhotonNetwork::autoJoinLobby) link->Send(wire::WatchRoomList());
}

void RoomClient::LeaveLobby() {
    roomList.clear();
    if (!std::exchange(isInsideLobby, false)) return;
    notices.emplace_back([] { PhotonNetwork::OnInsideLobby.Raise(false); });
    Post(&RoomCallbacks::OnLeftLobby);
}

// By the time these notices run, the phase is already Outside, so a listener may send requests
// from the first of them on.
void RoomClient::Handle(const wire::Welcome& /*message*/) {
    if (phase != Phase::Connecting) return;
    notices.emplace_back([] { PhotonNetwork::OnAuthenticate.Raise(0); });
    if (hasCredentials) Post(&RoomCallbacks::OnCustomAuthenticationResponse);
    Post(&RoomCallbacks::OnConnectedToPhoton);
    ArriveOutside();
}

// A refusal means two things: while connecting it ends the connection, and while entering a room
// it only ends that attempt.
void RoomClient::Handle(const wire::Refused& message) {
    const int code = static_cast<int>(message.reason);
    const std::string text(Name(message.reason));
    if (phase == Phase::Connecting) {
        if (message.reason == wire::Refusal::ServerFull) {
            Post(&RoomCallbacks::OnPhotonMaxCccuReached);
        } else if (message.reason == wire::Refusal::AlreadyConnected) {
            Post(&RoomCallbacks::OnFailedToConnectToPhoton, DisconnectCause::PreviousConnectionHeld);
        } else {
            notices.emplace_back([code] { PhotonNetwork::OnAuthenticate.Raise(code); });
            Post(&RoomCallbacks::OnCustomAuthenticationFailed, text);
        }
        return Disconnect();
    }
    // Relies on Creating, Joining and JoiningRandom being neighbours in Phase. A refusal of an
    // attempt that was abandoned meanwhile finds the phase Leaving and is dropped.
    if (phase < Phase::Creating || phase > Phase::JoiningRandom) return;
    Post(phase == Phase::Creating  ? &RoomCallbacks::OnPhotonCreateRoomFailed
         : phase == Phase::Joining ? &RoomCallbacks::OnPhotonJoinRoomFailed
                                   : &RoomCallbacks::OnPhotonRandomJoinFailed,
         code, text);
    phase = Phase::Outside;
}

// A whole list replaces the old one; a partial one is merged. With rooms A and B, an update that
// removes A and brings B and C leaves the new B, then C.
void RoomClient::Handle(const wire::RoomList& message) {
    if (message.isWhole) roomList.clear();
    std::erase_if(roomList, [&message](const RoomInfo& room) { return HasItem(message.removed, room.name); });
    for (const RoomInfo& room : message.rooms) {
        // A known room is overwritten in its place and a new one goes to the end, which keeps the
        // order of the list.
        const auto known =
            std::find_if(roomList.begin(), roomList.end(), [&room](const RoomInfo& r) { return r.name == room.name; });
        (known == roomList.end() ? roomList.emplace_back() : *known) = room;
    }
    Post(&RoomCallbacks::OnReceivedRoomListUpdate);
    // Only the first whole list marks the entry into the lobby; later ones are plain updates.
    if (!message.isWhole || std::exchange(isInsideLobby, true)) return;
    notices.emplace_back([] { PhotonNetwork::OnInsideLobby.Raise(true); });
    Post(&RoomCallbacks::OnJoinedLobby);
}

void RoomClient::Handle(const wire::EnteredRoom& message) {
    // Comes before the phase check, so the lobby is also left when the room was abandoned while
    // the answer was on its way.
    LeaveLobby();
    if (phase < Phase::Creating || phase > Phase::JoiningRandom) return;
    if (std::exchange(phase, Phase::InRoom) == Phase::Creating) Post(&RoomCallbacks::OnCreatedRoom);
    entered = message;
    owesLeftRoom = true;
    Post(&RoomCallbacks::OnJoinedRoom);
}

void RoomClient::Handle(const wire::LeftRoom& /*message*/) {
    if (phase != Phase::Leaving) return;
    // Nothing is owed if the attempt was abandoned before the room was entered, so listeners hear
    // no end of a room they never heard of.
    if (std::exchange(owesLeftRoom, false)) Post(&RoomCallbacks::OnLeftRoom);
    ArriveOutside();
}

void RoomClient::Handle(const wire::ActorJoined& message) {
    if (phase != Phase::InRoom) return;
    entered.actors.push_back(message.actorId);
    entered.room.playerCount = Count(entered.actors);
    Post(&RoomCallbacks::OnPhotonPlayerConnected, PlayerOf(message.actorId));
}

void RoomClient::Handle(const wire::ActorLeft& message) {
    // Must be read before the erase, since being master depends on the place in the list. With
    // actors {4, 7}, when 4 leaves, listeners hear that 7 is the new master and then that 4, still
    // marked as master, has gone.
    const RoomPlayer player = PlayerOf(message.actorId);
    if (std::erase(entered.actors, message.actorId) == 0 || entered.actors.empty()) return;
    entered.room.playerCount = Count(entered.actors);
    if (player.isMasterClient) Post(&RoomCallbacks::OnMasterClientSwitched, PlayerOf(entered.actors.front()));
    Post(&RoomCallbacks::OnPhotonPlayerDisconnected, player);
}

void RoomClient::Handle(const wire::ChangeProperties& message) {
    if (phase != Phase::InRoom) return;
    // Keys that the message does not name keep their values, and listeners get just the changed
    // entries.
    for (const auto& [key, value] : message.changed) entered.room.customProperties[key] = value;
    Post(&RoomCallbacks::OnPhotonCustomRoomPropertiesChanged, message.changed);
}

// No callback goes with this; the change shows in PhotonNetwork::CurrentRoom.
void RoomClient::Handle(const wire::ChangeAccess& message) {
    entered.room.isOpen = message.isOpen;
    entered.room.isVisible = message.isVisible;
}

void RoomClient::Handle(const ServiceCounts& message) {
    counts = message;
    Post(&RoomCallbacks::OnLobbyStatisticsUpdate);
}

void RoomClient::Handle(const wire::RoomEvent& message) {
    if (phase != Phase::InRoom) return;
    // A view into the message, which lives only for this call. The event is therefore raised
    // directly instead of queued, and a listener that wants to keep the content must copy it.
    const std::span content(reinterpret_cast<const std::uint8_t*>(message.content.data()), message.content.size());
    PhotonNetwork::OnEventCall.Raise(message.code, content, message.actorId);
}
