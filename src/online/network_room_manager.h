/// The room that its host keeps open behind the main menu, and the overlay that tells what it is doing.
#pragma once

#include <string>

#include "input/input_table.h"
#include "netcode/protocol/wire.h"

class NetworkRoomManager {
public:
    static NetworkRoomManager& Ins() {
        static NetworkRoomManager instance;
        return instance;
    }

    bool IsHaveRoom() const { return isHaveRoom; }
    /// Makes, raises or removes the overlay.
    void ChkRoomStatus() {}
    /// Takes the player back into the kept room. False when there is none.
    bool ChkRoom() { return false; }
    /// True when the overlay used the input, so that the frame goes no further.
    bool DoFixedUpdate(const InputTable& /*player1PreviousInputs*/, const InputTable& /*player1CurrentInputs*/,
                       const InputTable& /*player2PreviousInputs*/, const InputTable& /*player2CurrentInputs*/) {
        return false;
    }
    void DoUpdate() {}
    bool IsYesNoState() const { return false; }
    bool GetSelectYes() const { return false; }
    void RefrashLanguge() {}

    void SetJoinPlayerInfo(int /*playerNum*/, const std::string& /*aSteamID*/, const Bytes& /*aImgData*/) {}
    void SetPlayerReady() {}
    void OnPlayerDisconnectedFromMatch(int /*playerNum*/) {}
    void OnPhotonDisconnected() {}
    void OnPhotonError() {}

private:
    bool isHaveRoom = false;
};
