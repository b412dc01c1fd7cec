/*
 * Works the current client's traffic in a fixed order, receiving before sending, so that what
 * callbacks queue can leave in the same step.
 */
#include "platform/rooms/photon_handler.h"

#include "platform/rooms/room_client.h"

void PhotonHandler::DoRevUpdate() { RoomClient::Instance().Dispatch(); }

void PhotonHandler::DoSendUpdate() { RoomClient::Instance().Flush(); }

void PhotonHandler::DoFixedUpdate() {
    DoRevUpdate();
    DoSendUpdate();
}

void PhotonHandler::OnDestroy() { RoomClient::Instance() = {}; }
