/// The lobby: the host of every online menu, and of the message box. It keeps the local player's identity, the
/// settings of the room being entered, and the search for rooms.
#pragma once

#include <memory>

#include "netcode/match_information.h"
#include "netcode/protocol/wire.h"
#include "online/lobby/lobby_list_data.h"
#include "online/lobby/panels/network_room_screen.h"
#include "online/room_properties.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/action.h"

class NetworkCreateRoomScreen;
class NetworkFilterScreen;
class NetworkLobbyScreen;
class NetworkMainScreen;
class NetworkMessageScreen;
class NetworkPasswordScreen;
class NetworkQuickMatchScreen;
class NetworkSearchRoomScreen;
class NetworkSelectServerScreen;
class NetworkYesNoScreen;

KORDO_ENUM(NetworkScreenMode, None = 0, Lobby = 1, Room = 2, Main = 3, CreateRoom = 4, QuickMatch = 7, YesNo = 10,
           SelectServer = 11);

/// Which rooms a search keeps. A name, when there is one, decides alone.
struct RoomFilter {
    enum State { AnyState, OpenOnly, LockedOnly };

    /// Part of the host's name, in any case.
    std::string FilterStreamID;
    /// 0 for any.
    int FilterAreaID = 0;
    /// The least quality.
    int FilterQuality = 0;
    int FilterState = AnyState;

    bool Keeps(const LobbyListData& room) const;
};

class NetworkScreen : public KordoScreen {
public:
    static constexpr const char* Key_StreamID = RoomKeys::StreamID;
    static constexpr const char* Key_AreaID = RoomKeys::AreaID;
    static constexpr const char* Key_Quality = RoomKeys::Quality;
    static constexpr const char* Key_IsLock = RoomKeys::IsLock;
    static constexpr const char* Key_PasswordCode = RoomKeys::PasswordCode;
    /// Fixed steps that a lost connection or a kept room is given to settle before the screens react.
    static constexpr int SettleSteps = 10;

    static inline Handle<NetworkScreen> Ins;
    /// The page on which the next lobby opens.
    static inline NetworkScreenMode LeaveMode = NetworkScreenMode::SelectServer;

    Handle<NetworkLobbyScreen> networkLobbyScreen;
    Handle<NetworkRoomScreen> networkRoomScreen;
    Handle<NetworkCreateRoomScreen> networkCreateRoomScreen;
    Handle<NetworkFilterScreen> networkFilterScreen;
    Handle<NetworkMainScreen> networkMainScreen;
    Handle<NetworkPasswordScreen> networkPasswordScreen;
    Handle<NetworkQuickMatchScreen> networkQuickMatchScreen;
    Handle<NetworkSearchRoomScreen> networkSearchRoomScreen;
    Handle<NetworkMessageScreen> networkMessageScreen;
    Handle<NetworkYesNoScreen> networkYesNoScreen;
    Handle<NetworkSelectServerScreen> networkSelectServerScreen;
    /// Shown behind every page.
    Handle<SceneObject> backdrop;
    /// By quality.
    std::array<Ref<Texture>, BestQuality + 1> SprQuality;
    Ref<AudioClip> MoveAudio, SelectAudio, CancelAudio;
    KORDO_FIELDS_WITH_BASE(KordoScreen, networkLobbyScreen, networkRoomScreen, networkCreateRoomScreen,
                           networkFilterScreen, networkMainScreen, networkPasswordScreen, networkQuickMatchScreen,
                           networkSearchRoomScreen, networkMessageScreen, networkYesNoScreen, networkSelectServerScreen,
                           backdrop, SprQuality, MoveAudio, SelectAudio, CancelAudio)

    /// The local player's display name and avatar.
    std::string SteamID;
    std::shared_ptr<Texture> ImgHead;
    Bytes ImgHeadData;
    /// The settings of the room being created or joined.
    int AreaID = 1;
    int QualityID = BestQuality;
    bool IsLock = false;
    std::string Password;
    /// The name of the next room to be created.
    std::string MatchName;
    /// The display name of the room's host.
    std::string RoomSteamID;

    RoomFilter filter;
    /// The rooms that the last search kept.
    std::vector<LobbyListData> lobbyList;

    void OnShow() override;
    void OnDestroy() override;
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override;

    // Pages and messages (network_screen.cpp)

    NetworkScreenMode ScreenMode() const { return FScreenMode; }
    /// Shows that page, afresh if it is showing already. The main page opens the connection.
    void SetScreenMode(NetworkScreenMode aMode);
    /// An action that turns to the page.
    Action GoTo(NetworkScreenMode aMode);
    bool IsNetworkMode() const { return FScreenMode != NetworkScreenMode::None; }
    bool IsMessageMode() const;
    /// The mode is a MessageMode. The box confirms itself after a delay above 0.
    void ShowMessage(const std::string& aMsg, Action aOnOKClick, int aMode = 0, float aDelayDoOkTime = 0,
                     bool IsPause = true);
    /// The same a frame later, and not before the box is free.
    void ShowMessageDelay(const std::string& aMsg, Action aOnOKClick);
    /// Leaves the online menus and the service: at once, or shortly unless the player comes back.
    void GoBack(bool isWillDisconnect = false);
    /// Removes the lobby and leaves the connection as it is.
    void Close();
    virtual void GoToMainMenuScreen();
    virtual void GoToConnectionLostScreen();

    /// With the sounds of the last lobby, also after it has gone.
    static void PlayMoveAudio();
    static void PlaySelectAudio();
    static void PlayCancelAudio();
    static void SetIsPlayerAudio(bool isPlay);

    // Connection quality (network_screen.cpp)

    /// From the round trip to the server in milliseconds, and to a peer in seconds.
    static int QualityOfPing(int milliseconds);
    static int QualityOfRoundTrip(float seconds);
    void SetQualityID();
    void SetQualityTime(int aPlayer, float aTime);

    // Searching (room_search.cpp)

    /// Searches once the service's list is there, and then runs the action. A later search replaces the action.
    virtual void StartSearchingGames(Action aActSearching);
    virtual void StartSearchingGames();
    virtual void StopSearchingMatchGames();
    /// Turns the manager to the room service, and searches.
    void ChkOnline();
    void ClearFilter() { filter = {}; }
    void OnMatchesDiscovered(const std::vector<MatchInformation>& matches);
    void OnMatchDiscoveryError(NetworkConnectionError error);

    // Entering and leaving rooms (room_entry.cpp)

    void ResetMatchName() { MatchName = RandomRoomName(); }
    /// Leaves any room, and creates one with the lobby's settings as soon as the service allows.
    Routine WaitForCreateRoom();
    void CreateRoom(const std::string& aPassword);
    static void CreateRoom(const std::string& aPassword, const std::string& aMatchName, const std::string& aSteamID,
                           int aAreaID, int aQualityID);
    /// A locked room is entered with `Password`. Leaving the room will lead to the page `aLeaveMode`.
    void JoinRoom(const LobbyListData& aData, NetworkScreenMode aLeaveMode);
    /// Joins from the list, first asking for the password of a locked room.
    void JoinListedRoom(const LobbyListData& aData);
    /// The same for a room that is known only by an invitation, which does not say whether it is locked.
    void JoinInvitedRoom(const LobbyListData& aData);
    static void LeaveRoom();
    /// The same a frame later, and away from the room page.
    Routine WaitForLeaveRoom();
    /// Takes the room over as its host.
    void OnMasterClientLeave();
    /// Leaves the room page for character selection.
    static void SetCharacterSelect();

    /// What a locked room publishes, so that a wrong password is noticed before the service is asked.
    static std::string TransPasswordCode(const std::string& aPasswordKey, const std::string& aPassword);
    static bool ChkPassword(const LobbyListData& aData, const std::string& aPassword);
    static bool ChkPassword(const std::string& aPasswordKey, const std::string& aPassword,
                            const std::string& aPasswordCode);

    // From the room state (network_screen.cpp, room_entry.cpp)

    void OnMatchCreated(const CreatedMatchInformation& match);
    void OnMatchCreationError(NetworkConnectionError error);
    void OnJoined(const JoinedMatchInformation& match);
    void OnJoinError(NetworkConnectionError error);
    void OnPhotonDisconnected();
    void OnPhotonError() { OnPhotonDisconnected(); }
    void OnPhotonPlayerFull();

    // From the message readers (network_screen.cpp, room_search.cpp)

    void SetJoinPlayerInfo(int playerNum, const std::string& aSteamID, const Bytes& aImgData);
    void RevReady(int aPlayer);
    void RevKick();

private:
    struct Page {
        NetworkScreenMode mode;
        LobbyPanel* panel;
    };

    std::vector<Page> Pages() const;
    std::vector<LobbyPanel*> Overlays() const;
    KordoScreen* InputReceiver() const;
    void TakeIdentity();
    void ChkPing();
    void LeaveWith(const std::string& message);
    Routine WaitToShowMessage(std::string aMsg, Action aOnOKClick);
    Routine WaitForSearch();
    static void LogConnection(std::string_view text);

    NetworkScreenMode FScreenMode = NetworkScreenMode::None;
    Action FActSearching;
    bool FIsSearching = false;
    /// Game time of the last ping.
    float FPingTime = 0;
};
