/// The room that its host keeps open behind the main menu, and the overlay that tells what it is doing.
#pragma once

#include <string>

#include "input/input_table.h"
#include "netcode/match_information.h"
#include "netcode/protocol/wire.h"
#include "platform/base/handle.h"

class NetworkRoomStatusScreen;

class NetworkRoomManager {
public:
    static NetworkRoomManager& Ins();

    /// The room and its settings, as the lobby had them.
    CreatedMatchInformation match;
    int QualityID = 0;
    int AreaID = 0;
    std::string Password;
    std::string SteamID;
    Bytes ImgHeadData;
    /// 1 once the other fighter is ready.
    int PlayerReadyState = 0;
    Handle<NetworkRoomStatusScreen> networkRoomStatusScreen;

    bool IsHaveRoom() const { return isHaveRoom; }
    /// Keeps the lobby's room, or lets the kept one go. The overlay comes and goes with it.
    void SetIsHaveRoom(bool value);
    /// The room will not be resumed, but the overlay stays to say why.
    void ForgetRoom() { isHaveRoom = false; }
    static bool IsRoomHavePlayer();

    /// Makes, raises or removes the overlay.
    void ChkRoomStatus();
    /// Takes the player back into the kept room. False when there is none.
    bool ChkRoom();
    /// True when the overlay used the input, so that the frame goes no further.
    bool DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) const;
    /// Whether the overlay is asking its question, and the last answer to it.
    bool IsYesNoState() const;
    bool GetSelectYes() const;
    void RefrashLanguge() const;

    // From the room state and the message readers

    void SetJoinPlayerInfo(int playerNum, const std::string& aSteamID, const Bytes& aImgData) const;
    void SetPlayerReady();
    void OnPlayerDisconnectedFromMatch(int playerNum) const;
    void OnPhotonDisconnected() const;
    void OnPhotonError() const;

private:
    /// Seconds; and the side on which the keeper resumes, as when it created the room.
    static constexpr float ResumeFadeTime = 0.5f;
    static constexpr int KeeperPlayer = 1;

    void ResumeWithOpponent();
    void CreateRoomStatusScreen();
    void DestroyRoomStatusScreen();

    bool isHaveRoom = false;
};
