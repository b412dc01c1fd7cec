/*
 * Holds the state of the online side and the steps between the lobby, the room service and the
 * start of a match. `ChkOnlineObject` makes the interface, `OpenConnection` connects it to the
 * chosen region, and `UpdateOnlineTimeOuts` ends connections whose time is up. The limits are
 * pairs of a flag and a start time shared through the header, so arming one again restarts it.
 * Waiting that spans frames is done in routines, which test the lobby and the connection again
 * after each wait.
 */
#include "online/online_operations.h"

#include "core/add_ons.h"
#include "core/config.h"
#include "core/kordo_manager.h"
#include "core/overlay.h"
#include "core/players.h"
#include "core/seams/screen_flow.h"
#include "core/stored_keys.h"
#include "core/subsystems.h"
#include "fighters/ai/computer_players.h"
#include "foundation/player_prefs_mgr.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "netcode/flux_capacitor.h"
#include "online/disconnect_handling.h"
#include "online/friends/steam_lobby_controller.h"
#include "online/friends/steam_manager.h"
#include "online/lobby/network_screen.h"
#include "online/network_mgr.h"
#include "online/network_msg.h"
#include "online/photon_multiplayer_api.h"
#include "platform/base/application.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/rooms/photon_network.h"
#include "platform/scene/time.h"
#include "platform/store/store_client.h"

namespace Kordo {
namespace {

constexpr int MaxFramesWithoutConnection = 10;
/// Seconds.
constexpr float MaxMenuWait = 10;
constexpr float MaxTicketWait = 30;
constexpr float SelectionFadeTime = 0.5f;

MultiplayerMode currentMode = MultiplayerMode::Lan;

/// Shows the text in the lobby, which the player then leaves.
void LeaveLobbyWith(const std::string& message) {
    NetworkScreen* lobby = NetworkScreen::Ins;
    if (lobby) lobby->ShowMessage(message, Action(lobby, [lobby] { lobby->GoBack(); }), MessageMode::OkButton, 0, true);
}

// Refuses only when a lobby is open, the login is not a debug one and Steam is running; otherwise
// the version is not asked for.
bool IsVersionRefused() {
    return NetworkScreen::Ins && !Ins->IsOnlineDebugLogin && SteamManager::Initialized() &&
           !SteamManager::CheckVersionIsLatest();
}

/// Disarms a limit that has run out.
bool HasRunOut(bool& isArmed, float since, float limit) {
    // Exactly `limit` seconds is still within the limit. With a start of 100 and a limit of 5, a
    // call at 105 returns false; one at 105.1 returns true and clears the flag, so the limit fires
    // once.
    if (!isArmed || Time::Real() - since <= limit) return false;
    isArmed = false;
    return true;
}

void LeaveRoomAndService() {
    // The room goes first, since `EnsureNetworkDisconnection` does nothing when there is no room
    // to leave.
    EnsureNetworkDisconnection();
    DisconnectOnline();
}

bool HasWaitedTooLong(float since) { return Time::Now() - since > MaxMenuWait; }

}  // namespace

MultiplayerMode multiplayerMode() { return currentMode; }

void SetMultiplayerMode(MultiplayerMode mode) {
    currentMode = mode;
    if (lanMultiplayerAPI && mode == MultiplayerMode::Lan) lanMultiplayerAPI->SetEnabled(true);
    // Bluetooth counts as online here, just as `multiplayerAPI()` hands out the online interface
    // for every mode but Lan.
    if (onlineMultiplayerAPI) onlineMultiplayerAPI->SetEnabled(mode != MultiplayerMode::Lan);
}

MultiplayerAPI* multiplayerAPI() {
    return currentMode == MultiplayerMode::Lan ? lanMultiplayerAPI.Get() : onlineMultiplayerAPI.Get();
}

PhotonConnector* photonConnector() { return onlineMultiplayerAPI ? onlineMultiplayerAPI->photonConnector() : nullptr; }

PlayFabConnector* playFabConnector() {
    const PhotonConnector* connector = photonConnector();
    return connector ? connector->PlayFabConnector.get() : nullptr;
}

bool isConnecting() {
    const MultiplayerAPI* api = multiplayerAPI();
    return api && api->IsConnected();
}

bool isConnected() { return fluxCapacitor && fluxCapacitor->IsInOnlineMatch() && isConnecting(); }

bool isNetworkMode() { return gameMode == GameMode::NetworkGame; }

bool IsNetworkGame() { return fluxCapacitor && fluxCapacitor->IsNetworkGame(); }

bool IsPlayerRomote(int player) { return fluxCapacitor && fluxCapacitor->GetPlayerManager().IsRemoteCharacter(player); }

bool ChkOnlineObject() {
    if (onlineMultiplayerAPI) return false;
    SetMultiplayerMode(MultiplayerMode::Online);
    const std::string uuid = config->gameName.empty() ? "Kordo" : config->gameName;
    SceneObject& manager = Ins->Object();
    if (isNetworkAddonInstalled) {
        // The room service is the only one there is, whichever the configuration names.
        onlineMultiplayerAPI = SceneObject::Create("Network Manager", &manager)->Add<PhotonMultiplayerAPI>();
        onlineMultiplayerAPI->Initialize(uuid, config->networkOptions.playFabTitleId);
        // The early return above keeps these subscriptions to one set. A refused login reaches the
        // player through `DoConnectFault`, which shows its message in the lobby.
        PhotonNetwork::OnInsideLobby.Subscribe(Ins, OnInsideLobby);
        PhotonNetwork::OnAuthenticate.Subscribe(Ins, OnAuthenticate);
        photonConnector()->OnLoginRefused.Subscribe(Ins, DoConnectFault);
    } else {
        lanMultiplayerAPI = manager.Add<NullMultiplayerAPI>();
        lanMultiplayerAPI->Initialize(uuid);
        onlineMultiplayerAPI = manager.Add<PhotonMultiplayerAPI>();
        onlineMultiplayerAPI->Initialize(uuid);
    }
    fluxCapacitor->SetMultiplayerAPIOnMessage(*onlineMultiplayerAPI);
    return true;
}

bool ConnectOnline() {
    // The version gate and the preparations apply to a new connection. With one open, the call
    // merely calls off a pending disconnection.
    if (onlineMultiplayerAPI && PhotonNetwork::IsDisconnected()) {
        if (IsVersionRefused()) {
            ShowMessageNeedUpdate();
            return false;
        }
        PlayerPrefsMgr::SetInt(SelectRegionServerIdxKey, SelectRegionServerIdx);
        PlayerPrefsMgr::Save();
        fluxCapacitor->ChkInit();
        NetworkMgr::Ins().ChkInit();
    }
    // Stops the five seconds started by `WillDisconnectOnline`, so a lobby opened again in time
    // keeps its connection.
    FIsWillDisconnect = false;
    return true;
}

void OpenConnection() {
    // An index outside the list falls back to the first region, so the lookup below stays within
    // bounds.
    if (!HasIndex(AllRegionServer, SelectRegionServerIdx)) SelectRegionServerIdx = 0;
    const CloudRegionCode region = AllRegionServer[SelectRegionServerIdx];
    PhotonConnector* connector = photonConnector();
    if (!connector || connector->IsBoundFor(region)) return;
    // The old connection must go first: `PhotonConnector::Initialize` keeps a connection that is
    // open, whatever its region.
    connector->Disconnect();
    if (ConnectOnline()) connector->Connect(config->networkOptions.AppID, Store::AuthTicket(), region);
}

Routine WaitToConnect() {
    const float start = Time::Now();
    while (FSwitchAuthTicket.empty() && Time::Now() - start <= MaxTicketWait) co_await Wait::NextFrame();
    // Cleared before the routine ends, so that `StopConnectCoroutine` does not later stop an id
    // that is no longer running.
    ConnectCoroutine = 0;
    if (!FSwitchAuthTicket.empty()) co_return;
    Log::Error("Ensure ID Token Cache Async Timeout");
    DoConnectFault();
}

void StopConnectCoroutine() { Ins->StopRoutine(std::exchange(ConnectCoroutine, 0)); }

void DisconnectOnline() {
    if (PhotonConnector* connector = photonConnector()) connector->Disconnect();
    // A default that a caller may replace, but only after this call, as `UpdateOnlineTimeOuts`
    // does.
    NetworkScreen::LeaveMode = NetworkScreenMode::Main;
    SetCancelCountDisconnect();
}

void EnsureNetworkDisconnection() {
    // Also returns while a disconnection is being handled, so that handling one does not start
    // another.
    if (disconnecting || !isConnecting()) return;
    // The listeners go before the room, so that leaving on purpose does not reach them as a lost
    // match.
    RemoveNetworkEventListeners();
    SetCancelCountDisconnect();
    MultiplayerAPI& api = *multiplayerAPI();
    if (api.IsServer()) {
        api.DestroyMatch();
    } else {
        api.DisconnectFromMatch();
    }
}

void OnAuthenticate(int aRetureCode) {
    // The ticket has served once the service has answered, so it is cancelled on success (0) and
    // on failure alike.
    CancelSteamAuthTicket();
    if (aRetureCode != 0) DoConnectFault();
}

void OnInsideLobby(bool isInside) {
    FIsInsideLobby = isInside;
    // The time is noted on leaving too, but counts only while the flag is set. Each entry starts
    // the 1200 seconds afresh.
    FInsideLobbyTime = Time::Real();
}

void ShowMessageNeedUpdate() { LeaveLobbyWith(NetworkMsg::NeedUpdate); }

void DoConnectFault() { LeaveLobbyWith(NetworkMsg::AuthenticateFail); }

void CancelSteamAuthTicket() {
    if (FhAuthTicket) SteamManager::CancelAuthTicket(*FhAuthTicket);
    // Forgetting the handle keeps a second call from cancelling the same ticket again.
    FhAuthTicket.reset();
}

void WillDisconnectOnline() {
    FIsWillDisconnect = true;
    FWillDisconnectTime = Time::Real();
}

void SetCountDisconnect(float aMaxTime) {
    FMaxCountDisconnectTime = aMaxTime;
    FCountDisconnectTime = Time::Real();
    FIsCountDisconnect = true;
}

void UpdateOnlineTimeOuts() {
    if (HasRunOut(FIsInsideLobby, FInsideLobbyTime, MaxOnlineTime)) DisconnectOnline();
    // `LeaveRoomAndService` sets `LeaveMode` to the main page, so the choice of region has to be
    // written after it. It also disarms the countdown tested next, which therefore cannot leave a
    // second time in the same frame.
    if (HasRunOut(FIsWillDisconnect, FWillDisconnectTime, MaxWillDisConnectTime)) {
        LeaveRoomAndService();
        // The player left by the choice of region, which is where the next visit begins.
        NetworkScreen::LeaveMode = NetworkScreenMode::SelectServer;
    }
    if (HasRunOut(FIsCountDisconnect, FCountDisconnectTime, FMaxCountDisconnectTime)) LeaveRoomAndService();
    // The eleventh counted frame shows the message. Frames with a connection neither add to the
    // count nor reset it.
    if (IsChkConnect && !isConnected() && ++chkConnectTime > MaxFramesWithoutConnection) {
        IsChkConnect = false;
        ShowMessage_NetworkDesconnection();
    }
}

void StartNetworkGame(float /*fadeTime*/, int localPlayer, bool /*startImmediately*/, bool isDoSend) {
    // While this is set, `EnsureNetworkDisconnection` does nothing, so a new match must clear it
    // to be able to leave its room.
    disconnecting = false;
    // The other side waits for this one's frames, so the game must go on running when its window
    // loses focus.
    Application::runInBackground = true;
    fluxCapacitor->SetRoomNetPlayerState();

    // The local player keeps the first controller's inputs on either side: a `localPlayer` of 2
    // makes the local controller player 2 and the remote one player 1. Any value other than 1
    // counts as 2.
    localPlayerController->Initialize(p1Controller->inputReferences);
    localPlayerController->SetHumanController(p1Controller->humanController());
    localPlayerController->SetCpuController(p1Controller->cpuController());
    remotePlayerController->Initialize(p2Controller->inputReferences);
    localPlayerController->SetPlayer(localPlayer == 1 ? 1 : 2);
    remotePlayerController->SetPlayer(localPlayer == 1 ? 2 : 1);

    if (isDoSend) fluxCapacitor->Initialize();
    SetCPU(1, false);
    SetCPU(2, false);
}

Routine WaitStartCharacter() {
    const float start = Time::Now();
    // Menu input stays off while the screens change. The loop below ends on a timeout or a lost
    // connection as well, and all of these ways lead past the line that turns it on again.
    SetEventSystemEnabled(false);
    Flow().DoCancel();
    Flow().ChkDestroyNetworkScreen();
    const auto isAtMenu = [] { return Flow().ProcessStatus() == NowProcessStatus::Menu; };
    co_await Wait::NextFrame();
    while (!isAtMenu() && isConnected() && !HasWaitedTooLong(start)) co_await Wait::NextFrame();
    SetEventSystemEnabled(true);
    // Tested again because the wait may have ended without reaching the menu.
    if (isAtMenu() && isConnected()) Flow().StartCharacterSelectionScreen(SelectionFadeTime);
}

SteamLobbyController* GetSteamLobbyController() { return _SteamLobbyController; }

void OnInviteSteam(const std::string& aMatchName, const std::string& aStreamID, int aArea) {
    Log::Error("OnInviteSteam: {}, {}, {}", aMatchName, aStreamID, aArea);
    if (SteamLobbyController* friends = GetSteamLobbyController()) {
        // The invitation carries the sender's region index, because the friend must connect to the
        // same region to find the room.
        friends->DoSendInviteSteamFriend(RoomInvitation{aMatchName, aStreamID, aArea, SelectRegionServerIdx}.Text());
    }
}

void OnSteamJoinRoom(const std::string& aMathchName, const std::string& aStreamID, int aArea,
                     int aSelectRegionServerIdx) {
    // The index comes from another player's invitation, so one outside the list of six regions (0
    // to 5) is dropped before it replaces the player's own choice.
    if (!HasIndex(AllRegionServer, aSelectRegionServerIdx)) return;
    SelectRegionServerIdx = aSelectRegionServerIdx;
    if (Flow().ProcessStatus() != NowProcessStatus::Network) {
        Flow().MenuSelection(MenuOptions::Network);
    }
    LobbyListData room;
    room.MatchName = aMathchName;
    room.StreamID = aStreamID;
    room.Area = aArea;
    Ins->StartRoutine(WaitToJoinRoom(std::move(room)));
}

// Takes the room by value, because the routine outlives the call that started it.
Routine WaitToJoinRoom(LobbyListData aData) {
    // Both waits share this start: if the lobby takes 7 seconds to open, 3 are left for the
    // service to become ready.
    const float start = Time::Now();
    while (Flow().ProcessStatus() != NowProcessStatus::Network || !NetworkScreen::Ins) {
        if (HasWaitedTooLong(start)) co_return;
        co_await Wait::NextFrame();
    }
    // The player's own room, if the lobby has just resumed one.
    NetworkScreen::LeaveRoom();
    NetworkScreen::Ins->SetScreenMode(NetworkScreenMode::Main);
    while (!PhotonNetwork::IsReadyForRooms()) {
        if (HasWaitedTooLong(start)) co_return;
        co_await Wait::NextFrame();
    }
    // The lobby may have been closed during the second wait.
    if (NetworkScreen::Ins) NetworkScreen::Ins->JoinInvitedRoom(aData);
}

}  // namespace Kordo
