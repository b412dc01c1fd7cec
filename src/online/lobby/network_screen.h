/// The lobby: the host of every online menu, and of the message box.
#pragma once

#include <memory>

#include "netcode/match_information.h"
#include "netcode/protocol/wire.h"
#include "online/lobby/lobby_list_data.h"
#include "online/lobby/network_room_screen.h"
#include "platform/base/action.h"

class Texture;

KORDO_ENUM(NetworkScreenMode, None = 0, Lobby = 1, Room = 2, Main = 3, CreateRoom = 4, QuickMatch = 7, YesNo = 10,
           SelectServer = 11);

class NetworkScreen : public KordoScreen {
public:
    static constexpr const char* Key_StreamID = "StreamID";
    static constexpr const char* Key_PasswordCode = "PasswordCode";

    static inline Handle<NetworkScreen> Ins;
    /// The page on which the next lobby opens.
    static inline NetworkScreenMode LeaveMode = NetworkScreenMode::SelectServer;

    Handle<NetworkRoomScreen> networkRoomScreen;

    /// The local player's display name and avatar.
    std::string SteamID;
    std::shared_ptr<Texture> ImgHead;
    Bytes ImgHeadData;
    /// The settings of the room being created or joined.
    int AreaID = 1;
    int QualityID = 5;
    bool IsLock = false;
    std::string Password;
    /// The display name of the room's host.
    std::string RoomSteamID;

    NetworkScreenMode ScreenMode() const { return FScreenMode; }
    void SetScreenMode(NetworkScreenMode aMode) { FScreenMode = aMode; }
    bool IsNetworkMode() const { return FScreenMode != NetworkScreenMode::None; }
    bool IsMessageMode() const { return false; }
    void ShowMessage(const std::string& /*aMsg*/, Action /*aOnOKClick*/, int /*aMode*/, float /*aDelayDoOkTime*/,
                     bool /*IsPause*/) {}
    /// Leaves the online menus.
    void GoBack() {}
    void JoinRoom(const LobbyListData& /*aData*/, NetworkScreenMode /*aLeaveMode*/) {}
    /// Leaves the room page for character selection.
    void SetCharacterSelect() {}
    static std::string TransPasswordCode(const std::string& /*aPasswordKey*/, const std::string& /*aPassword*/) {
        return {};
    }
    static void PlaySelectAudio() {}

    // From the message reader

    void SetQualityTime(int /*aPlayer*/, float /*aTime*/) {}
    void SetJoinPlayerInfo(int /*playerNum*/, const std::string& /*aSteamID*/, const Bytes& /*aImgData*/) {}
    void RevReady(int /*aPlayer*/) {}
    void RevKick() {}

    // From the room state

    void OnMatchCreated(const CreatedMatchInformation&) {}
    void OnMatchCreationError(NetworkConnectionError) {}
    void OnJoined(const JoinedMatchInformation&) {}
    void OnJoinError(NetworkConnectionError) {}
    void OnMatchesDiscovered(const std::vector<MatchInformation>&) {}
    void OnMatchDiscoveryError(NetworkConnectionError) {}
    void OnPhotonDisconnected() {}
    void OnPhotonError() {}
    void OnPhotonPlayerFull() {}

private:
    NetworkScreenMode FScreenMode = NetworkScreenMode::None;
};
