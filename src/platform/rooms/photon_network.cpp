#include "platform/rooms/photon_network.h"

namespace PhotonNetwork {

bool IsDisconnected() { return true; }
bool IsReadyForRooms() { return false; }
void Disconnect() {}
void SetRoomProperties(const RoomProperties&) {}
void LoadingStart() {}
void LoadingEnd() {}

}  // namespace PhotonNetwork
