/// The client of the room service. It calls back (room_callbacks.h) only from inside the pump (photon_handler.h).
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/event.h"
#include "platform/rooms/peer.h"
#include "platform/wire/room_types.h"

namespace PhotonNetwork {

/// A fatal error, after it was logged.
inline Event<> OnPhotonError;
/// Whenever the client enters or leaves the lobby.
inline Event<bool> OnInsideLobby;
/// The return code of an authentication; 0 is success.
inline Event<int> OnAuthenticate;
/// Another participant's event: its code, its content and the sender's actor id.
inline Event<std::uint8_t, std::span<const std::uint8_t>, int> OnEventCall;

enum class AuthType { Custom = 0, StoreTicket = 1, None = 255 };

/// The service reads "username" and "token" (from the login service) or "ticket" (from the store).
struct AuthenticationValues {
    AuthType type = AuthType::None;
    std::map<std::string, std::string> parameters;
};

/// Both are read when they are needed.
inline AuthenticationValues authValues;
inline bool autoJoinLobby = false;
/// Sends per second that the game aims for. They are only kept: the pump sends whenever it is worked.
inline int sendRate = 20;
inline int sendRateOnSerialize = 10;

/// Connects to the deployment setting "server.regions.<code>", or else to "server.address". A token must be made out
/// to the same application. False, with a warning, unless the client is disconnected.
bool ConnectToBestCloudServer(const std::string& gameVersion, const std::string& applicationId, CloudRegionCode region);
/// Takes effect at once; the callbacks follow with the next pump.
void Disconnect();

/// Neither connected nor connecting.
bool IsDisconnected();
/// Accepted by the service, in a room or not.
bool IsConnected();
/// Connected, outside every room, and able to create or join one.
bool IsReadyForRooms();
bool IsInsideLobby();
/// The region that was last asked for.
CloudRegionCode Region();
/// The round trip in milliseconds.
int GetPing();
/// Asks the service for its counts, and gives its last answer.
void RequestCounts();
const ServiceCounts& Counts();

/// The visible rooms, oldest first. Empty outside the lobby.
const std::vector<RoomInfo>& GetRoomList();

/// False unless IsReadyForRooms. Only a digest of the password leaves the machine; an empty one locks nothing.
bool CreateRoom(const std::string& name, const RoomOptions& options, const std::string& password = {});
bool JoinRoom(const std::string& name, const std::string& password = {});
/// Never a locked room.
bool JoinRandomRoom();
/// Also abandons a room that is still being entered. False when there is neither.
bool LeaveRoom();

/// Null outside a room, and from LeaveRoom on.
const RoomInfo* CurrentRoom();
/// Actor 0 outside a room.
RoomPlayer LocalPlayer();
/// Everyone in the room, oldest first.
std::vector<RoomPlayer> Players();
/// Merges the entries into the current room's properties.
void SetRoomProperties(const RoomProperties& changed);
void SetRoomAccess(bool isOpen, bool isVisible);
/// To one actor, or with 0 to all the others. Always reliable and in order. False outside a room.
bool RaiseEvent(std::uint8_t code, std::span<const std::uint8_t> content, int toActorId = 0);

/// Pause and resume the pump around a scene load. Messages wait in the client meanwhile.
void LoadingStart();
void LoadingEnd();

}  // namespace PhotonNetwork
