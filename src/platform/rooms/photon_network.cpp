/*
 * Turns the functions of PhotonNetwork into calls on whichever client is current at that moment,
 * so the same code serves the game's own client or, inside a PeerScope, a peer. Requests hand a
 * message to the link, and their outcome comes later, when the pump dispatches the server's
 * answer. Queries read the client's state directly.
 */
#include "platform/rooms/photon_network.h"

#include "platform/accounts/server_address.h"
#include "platform/base/log.h"
#include "platform/rooms/photon_handler.h"
#include "platform/rooms/room_client.h"
#include "platform/scene/scene_object.h"

namespace PhotonNetwork {
namespace {

using Phase = RoomClient::Phase;

RoomClient& Client() { return RoomClient::Instance(); }

// Works on a copy, because operator[] inserts the keys it does not find. A missing entry goes out
// as an empty string, and authValues stays as the game set it.
wire::Credentials CurrentCredentials() {
    std::map<std::string, std::string> given = authValues.parameters;
    return {given["username"], given["token"], given["ticket"]};
}

void MakePump() {
    SceneObject* object = SceneObject::Create("RoomPump");
    object->KeepAcrossScenes();
    object->Add<PhotonHandler>();
}

}  // namespace

bool ConnectToBestCloudServer(const std::string& gameVersion, const std::string& applicationId,
                              CloudRegionCode region) {
    // Connect replaces the link without telling the listeners, so a connection still under way has
    // to be turned away here.
    if (!IsDisconnected()) {
        Log::Warning("The room client cannot connect while it is connected.");
        return false;
    }
    if (!PhotonHandler::Ins) MakePump();
    if (region != CloudRegionCode::none) Log::Info("Connecting to the region {}.", Name(region));
    Client().Connect(ServerAddress(Name(region)),
                     {wire::ProtocolVersion, applicationId, gameVersion, region, CurrentCredentials()});
    return true;
}

void Disconnect() { Client().Disconnect(); }

bool IsDisconnected() { return Client().phase == Phase::Disconnected; }

// Relies on the order of Phase: whatever comes after Connecting has been accepted by the service.
bool IsConnected() { return Client().phase > Phase::Connecting; }

// With autoJoinLobby on, being outside a room is not enough; the first whole room list must have
// arrived too.
bool IsReadyForRooms() { return Client().phase == Phase::Outside && (IsInsideLobby() || !autoJoinLobby); }

bool IsInsideLobby() { return Client().isInsideLobby; }

CloudRegionCode Region() { return Client().region; }

int GetPing() { return Client().link ? Client().link->RoundTripMilliseconds() : 0; }

void RequestCounts() {
    if (IsConnected()) Client().link->Send(wire::AskForCounts());
}

const ServiceCounts& Counts() { return Client().counts; }

Peer NewPeer() { return std::make_shared<RoomClient>(); }

const std::vector<RoomInfo>& GetRoomList() { return Client().roomList; }

bool CreateRoom(const std::string& name, const RoomOptions& options, const std::string& password) {
    return Client().Enter(Phase::Creating, wire::CreateRoom{name, options, wire::RoomPasswordDigest(name, password)});
}

bool JoinRoom(const std::string& name, const std::string& password) {
    // A nameless JoinRoom is how JoinRandomRoom asks for any room, so an empty name must not get
    // through here.
    return !name.empty() &&
           Client().Enter(Phase::Joining, wire::JoinRoom{name, wire::RoomPasswordDigest(name, password)});
}

bool JoinRandomRoom() { return Client().Enter(Phase::JoiningRandom, wire::JoinRoom()); }

bool LeaveRoom() { return Client().Leave(); }

// The pointer leads into the client's own state, which changes as messages are dispatched, so
// fetch it anew rather than keep it.
const RoomInfo* CurrentRoom() { return Client().phase == Phase::InRoom ? &Client().entered.room : nullptr; }

RoomPlayer LocalPlayer() { return Client().PlayerOf(Client().entered.actorId); }

std::vector<RoomPlayer> Players() {
    std::vector<RoomPlayer> players;
    for (const int actor : Client().entered.actors) players.push_back(Client().PlayerOf(actor));
    return players;
}

void SetRoomProperties(const RoomProperties& changed) { Client().SendToRoom(wire::ChangeProperties{changed}); }

void SetRoomAccess(bool isOpen, bool isVisible) { Client().SendToRoom(wire::ChangeAccess{isOpen, isVisible}); }

bool RaiseEvent(std::uint8_t code, std::span<const std::uint8_t> content, int toActorId) {
    // The content is copied into the message, so the caller's buffer need only last for this call.
    if (Client().SendToRoom(wire::RoomEvent{toActorId, code, std::string(content.begin(), content.end())})) return true;
    Log::WarningOnce("RaiseEvent failed: the event is not sent, since the client is in no room.");
    return false;
}

void LoadingStart() { Client().isPaused = true; }

void LoadingEnd() { Client().isPaused = false; }

}  // namespace PhotonNetwork
