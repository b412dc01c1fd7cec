/*
 * Takes the player into a room and out again: creating one, joining from the list or an
 * invitation, checking a password, leaving, taking over as host and moving on to character
 * selection. Creating and joining both switch to the room page, drop unread messages and then ask
 * the multiplayer API; the outcome arrives later in OnMatchCreated, OnJoined or their error
 * handlers. Password, IsLock and AreaID carry the room's settings between these steps, and
 * NetworkRoomManager keeps the match for a later change of host.
 */
#include "core/config.h"
#include "core/seams/screen_flow.h"
#include "core/subsystems.h"
#include "netcode/flux_capacitor.h"
#include "netcode/multiplayer_api.h"
#include "online/encrypt.h"
#include "online/lobby/network_screen.h"
#include "online/lobby/text_entry_panel.h"
#include "online/network_mgr.h"
#include "online/network_msg.h"
#include "online/network_room_manager.h"
#include "online/online_operations.h"
#include "online/photon_connector.h"
#include "platform/base/strings.h"
#include "platform/rooms/photon_network.h"
#include "platform/scene/time.h"

namespace {

/// Seconds.
constexpr float MaxCreateWait = 5;
constexpr float SelectionFadeTime = 0.5f;
constexpr std::size_t PasswordCodeBytes = 10;

// The local player counts from 1: a host passes 1, a joiner 2, and character selection the room
// index plus one.
void PairControllers(int localPlayer) { Kordo::StartNetworkGame(SelectionFadeTime, localPlayer, false, true); }

/// What the last room still had to say must not be read in the next.
void DropUnreadMessages() { Kordo::fluxCapacitor->ChkInit(); }

}  // namespace

// The cut counts bytes and can split a multi-byte character, so the result goes through a UTF-8
// decode and encode. The creator publishes this code and the joiner recomputes it, so both must
// take exactly the same steps for the codes to match.
std::string NetworkScreen::TransPasswordCode(const std::string& aPasswordKey, const std::string& aPassword) {
    return EncodeUtf8(DecodeUtf8(Encrypt::encrypt(aPasswordKey, aPassword).substr(0, PasswordCodeBytes)));
}

bool NetworkScreen::ChkPassword(const LobbyListData& aData, const std::string& aPassword) {
    return ChkPassword(aData.StreamID, aPassword, aData.PasswordCode);
}

bool NetworkScreen::ChkPassword(const std::string& aPasswordKey, const std::string& aPassword,
                                const std::string& aPasswordCode) {
    return aPasswordCode == TransPasswordCode(aPasswordKey, aPassword);
}

// Leaves the old room first, then polls once per frame until the service can take a new one.
// Turning away from the room page ends the wait without a room or a message.
Routine NetworkScreen::WaitForCreateRoom() {
    const float start = Time::Now();
    LeaveRoom();
    while (FScreenMode == NetworkScreenMode::Room) {
        // Tested before the time limit, so a service that becomes ready on the last frame still
        // gets its room.
        if (PhotonNetwork::IsReadyForRooms()) co_return CreateRoom(Password);
        if (Time::Now() - start > MaxCreateWait) {
            co_return ShowMessage(NetworkMsg::NotConnect, GoTo(NetworkScreenMode::Main));
        }
        co_await Wait::NextFrame();
    }
}

void NetworkScreen::CreateRoom(const std::string& aPassword) {
    SetQualityID();
    SetScreenMode(NetworkScreenMode::Room);
    Password = aPassword;
    IsLock = !Password.empty();
    CreateRoom(Password, MatchName, SteamID, AreaID, QualityID);
}

void NetworkScreen::CreateRoom(const std::string& aPassword, const std::string& aMatchName, const std::string& aSteamID,
                               int aAreaID, int aQualityID) {
    MatchCreationRequest request(aMatchName, MaxRoomPlayers, true, aPassword);
    request.roomOptions =
        PublishRoom({.StreamID = aSteamID,
                     .Area = aAreaID,
                     .Quality = aQualityID,
                     .IsLock = !aPassword.empty(),
                     .PasswordCode = aPassword.empty() ? "" : TransPasswordCode(aSteamID, aPassword)});
    // Must come before the request, or messages of the new room could be dropped with the old
    // ones.
    DropUnreadMessages();
    Kordo::multiplayerAPI()->CreateMatch(request);
    LogConnection("Creating Match...");
}

void NetworkScreen::OnMatchCreated(const CreatedMatchInformation& match) {
    StopSearchingMatchGames();
    const bool isDirect = Kordo::config->networkOptions.networkService == NetworkService::Orrin;
    LogConnection("Match Created: " + (isDirect ? std::to_string(match.orrinNetworkId) : match.matchName));
    LogConnection("Waiting for opponent...");
    // Kept because OnMasterClientLeave passes this same match back in here when the player takes
    // over a room.
    NetworkRoomManager::Ins().match = match;
    NetworkRoomManager::Ins().QualityID = QualityID;
    PairControllers(1);
}

void NetworkScreen::OnMatchCreationError(NetworkConnectionError /*error*/) {
    LogConnection("OnMatchCreationError");
    ShowMessageDelay(NetworkMsg::CreateRoomFailed, GoTo(NetworkScreenMode::Lobby));
}

// A locked room is joined with the Password member, which the caller must have set beforehand, as
// JoinListedRoom does. While the service is not ready nothing changes, not even the page.
void NetworkScreen::JoinRoom(const LobbyListData& aData, NetworkScreenMode aLeaveMode) {
    if (!PhotonNetwork::IsReadyForRooms()) return;
    RoomSteamID = aData.StreamID;
    AreaID = aData.Area;
    IsLock = aData.IsLock;
    if (!IsLock) Password.clear();
    MatchInformation match;
    match.matchName = aData.MatchName;

    SetScreenMode(NetworkScreenMode::Room);
    networkRoomScreen->SetLeaveMode(aLeaveMode);
    LogConnection("Joining Room...");
    DropUnreadMessages();
    Kordo::multiplayerAPI()->JoinMatch(match, Password);
}

void NetworkScreen::JoinListedRoom(const LobbyListData& aData) {
    if (!aData.IsLock) return JoinRoom(aData, NetworkScreenMode::Lobby);
    // Captures a copy of the room, because the callback runs on a later confirm, when the caller's
    // reference may be gone.
    const auto tryPassword = [this, aData](const std::string& text) {
        if (!ChkPassword(aData, text)) return ShowMessage(NetworkMsg::WrongPassword, nullptr);
        networkPasswordScreen->Object().SetActive(false);
        Password = text;
        JoinRoom(aData, NetworkScreenMode::Lobby);
    };
    // False keeps the panel open on confirm, so a wrong password can be corrected at once; the
    // callback closes the panel itself when the password fits.
    networkPasswordScreen->Show(tryPassword, false);
}

// Prefers the room's current listing to what the invitation said, for instance about its lock, and
// falls back on the invitation when the room is not listed or its entry cannot be read.
void NetworkScreen::JoinInvitedRoom(const LobbyListData& aData) {
    LobbyListData room = aData;
    for (const RoomInfo& listed : PhotonNetwork::GetRoomList()) {
        if (listed.name != aData.MatchName) continue;
        room = ReadListedRoom(PhotonConnector::GetMatchInformation(listed)).value_or(aData);
    }
    if (room.IsLock) SetScreenMode(NetworkScreenMode::Lobby);
    JoinListedRoom(room);
}

void NetworkScreen::OnJoined(const JoinedMatchInformation& match) {
    Kordo::SetMultiplayerMode(Kordo::MultiplayerMode::Online);
    StopSearchingMatchGames();
    LogConnection("Match Starting...");
    // A joiner knows the match by name alone; recording it lets this player become host later.
    NetworkRoomManager::Ins().match = CreatedMatchInformation(match.matchName);
    PairControllers(2);
}

void NetworkScreen::OnJoinError(NetworkConnectionError /*error*/) {
    ShowMessageDelay(NetworkMsg::JoinFailed, GoTo(NetworkScreenMode::Lobby));
}

void NetworkScreen::LeaveRoom() {
    Kordo::IsChkConnect = false;
    if (MultiplayerAPI* api = Kordo::multiplayerAPI()) api->DisconnectFromMatch();
    NetworkMgr::Ins().ClearActorPlayer();
}

// Lets one frame pass before leaving, and tells the room page only if it is still showing by then.
Routine NetworkScreen::WaitForLeaveRoom() {
    co_await Wait::NextFrame();
    LeaveRoom();
    if (FScreenMode == NetworkScreenMode::Room) networkRoomScreen->DoLeave("");
}

void NetworkScreen::OnMasterClientLeave() {
    SetScreenMode(NetworkScreenMode::Room);
    OnMatchCreated(NetworkRoomManager::Ins().match);
    PhotonNetwork::SetRoomProperties({{Key_StreamID, SteamID}});
}

void NetworkScreen::SetCharacterSelect() {
    NetworkMgr& room = NetworkMgr::Ins();
    // Fixes the role for the match: an index in a fighter slot plays, a higher one watches.
    room.FightPlayerNum = room.PlayerNum;
    room.ClearReadyState();
    room.ApplyRoundRules();
    // Room index 0 becomes player 1, index 1 player 2, and a first spectator at index 2 gets 3.
    PairControllers(room.PlayerNum + 1);

    Kordo::IsChkConnect = true;
    Kordo::chkConnectTime = 0;
    Kordo::gameMode = GameMode::NetworkGame;
    Kordo::fluxCapacitor->EnterMatchFlow();
    Kordo::Flow().SetFightMode(FightMode::PVP);
    Kordo::Flow().DoCancel();
    Kordo::Flow().StartCharacterSelectionScreen(SelectionFadeTime);
}
