/// The client of the room service. It calls back only from inside the pump (photon_handler.h).
#pragma once

#include "platform/base/event.h"
#include "platform/rooms/room_types.h"

namespace PhotonNetwork {

/// A fatal error, after it was logged.
inline Event<> OnPhotonError;
/// Whenever the client enters or leaves the lobby.
inline Event<bool> OnInsideLobby;
/// The return code of an authentication; 0 is success.
inline Event<int> OnAuthenticate;

/// Neither connected nor connecting.
bool IsDisconnected();
/// Connected, outside every room, and able to create or join one.
bool IsReadyForRooms();
void Disconnect();

/// Merges the entries into the current room's properties.
void SetRoomProperties(const RoomProperties& changed);

/// Pause and resume the pump around a scene load. Messages wait in the client meanwhile.
void LoadingStart();
void LoadingEnd();

}  // namespace PhotonNetwork
