/*
 * Turns network events into changes of the room's state. Subscribe wraps each event in a closure
 * that only appends to ActionList, and DoFixedUpdate runs the waiting closures later, so the
 * handlers change state at a fixed point of the step. The handlers keep the list of actors, whose
 * order decides who fights and who speaks for the room, and pass the event on to the lobby, the
 * kept room and the running match where these exist.
 */
#include "core/config.h"
#include "netcode/flux_capacitor.h"
#include "netcode/multiplayer_api.h"
#include "netcode/protocol/send_rev_message.h"
#include "online/disconnect_handling.h"
#include "online/friends/steam_lobby_controller.h"
#include "online/lobby_access.h"
#include "online/network_mgr.h"
#include "online/network_room_manager.h"
#include "online/online_operations.h"
#include "online/photon_connector.h"
#include "online/protocol/room_messages.h"
#include "platform/base/log.h"
#include "platform/rooms/photon_network.h"

namespace {

NetworkRoomManager* KeptRoom() { return NetworkRoomManager::Ins().IsHaveRoom() ? &NetworkRoomManager::Ins() : nullptr; }

}  // namespace

void NetworkMgr::Subscribe() {
    const auto queue = [this]<class... Args>(Event<Args...>& event, void (NetworkMgr::*handler)(Args...)) {
        // Unsubscribing first lets ChkInit run again without a handler being queued twice for one
        // event.
        event.Unsubscribe(this);
        event.Subscribe(this, [this, handler](Args... args) {
            // The arguments are captured as copies, even those the event passes by reference,
            // because the handler runs after the event has returned.
            ActionList.emplace_back([this, handler, args...] { (this->*handler)(args...); });
        });
    };
    if (MultiplayerAPI* api = Kordo::multiplayerAPI()) {
        queue(api->OnMatchCreated, &NetworkMgr::OnMatchCreated);
        queue(api->OnMatchCreationError, &NetworkMgr::OnMatchCreationError);
        queue(api->OnJoined, &NetworkMgr::OnJoined);
        queue(api->OnJoinError, &NetworkMgr::OnJoinError);
        queue(api->OnMatchesDiscovered, &NetworkMgr::OnMatchesDiscovered);
        queue(api->OnMatchDiscoveryError, &NetworkMgr::OnMatchDiscoveryError);
        queue(api->OnPlayerConnectedToMatch, &NetworkMgr::OnPlayerConnectedToMatch);
        queue(api->OnPlayerDisconnectedFromMatch, &NetworkMgr::OnPlayerDisconnectedFromMatch);
    }
    if (PhotonConnector* connector = Kordo::photonConnector()) {
        queue(connector->OnPhotonDisconnected, &NetworkMgr::OnPhotonDisconnected);
        queue(connector->OnPhotonPlayerFull, &NetworkMgr::OnPhotonPlayerFull);
    }
    queue(PhotonNetwork::OnPhotonError, &NetworkMgr::OnPhotonError);
}

void NetworkMgr::ChkInit() {
    // Callbacks still waiting from before are dropped and will not run.
    ActionList.clear();
    Subscribe();
}

void NetworkMgr::DoFixedUpdate() {
    // A handler can add callbacks, which wait for the next step, or empty the queue.
    for (std::size_t left = ActionList.size(); left > 0 && !ActionList.empty(); --left) {
        // The callback is moved out and popped before it runs, so it may clear or extend the queue
        // without destroying itself. With three waiting and the first adding one, three run now
        // and the fourth waits.
        const Action callback = std::move(ActionList.front());
        ActionList.pop_front();
        callback();
    }
}

void NetworkMgr::EnterRoom(const std::string& name) {
    if (SteamLobbyController* friends = Kordo::GetSteamLobbyController()) friends->ClearWaitSendMsg();
    MatchName = name;
    ClearActorPlayer();
    ClearReadyState();
    InitSelectCharacter();
    InitStayInRoomTime();
    if (ActiveLobby()) SetRoomData();
    // The names are emptied before the player's own is added, otherwise it would be lost again.
    ClearActorName();
    AddActorName(MyActorID(), SteamID, ImgHeadData);
    MainNowNetPlayerState = NetPlayerState::Room;
    Kordo::fluxCapacitor->EnterRoom();
    SendRevMessage::NewInputSend();
}

void NetworkMgr::OnMatchCreated(const CreatedMatchInformation& match) {
    // EnterRoom empties the actor list, so it has to run before the creator is added as host
    // below.
    EnterRoom(match.matchName);
    IsInitActorList = true;
    ActorHostID = MyActorID();
    PlayerNum = AddActorPlayer(ActorHostID);
    RoomRule = Kordo::SelectRoomRule;
    // The creator takes the rules from the local configuration; someone who joins has none until
    // they are received.
    roundRules = {Kordo::config->roundOptions.totalRounds, Kordo::config->roundOptions.timer};
    if (NetworkScreen* lobby = ActiveLobby()) {
        lobby->RoomSteamID = HostName = SteamID;
        lobby->OnMatchCreated(match);
    }
    RefreshRoomPage();
}

void NetworkMgr::OnJoined(const JoinedMatchInformation& match) {
    // While this is false the order of the actors is not settled, and
    // OnPlayerDisconnectedFromMatch treats nobody as a fighter.
    IsInitActorList = false;
    roundRules.reset();
    ClearActorPlayer();
    if (NetworkScreen* lobby = ActiveLobby()) lobby->OnJoined(match);
    EnterRoom(match.matchName);
}

void NetworkMgr::OnPlayerConnectedToMatch(const PlayerInformation& player) {
    const int actor = player.photonPlayer.actorId;
    // Index 1 is the second fighter's place, so the sound and the new room time mark an opponent's
    // arrival, not a spectator's.
    if (AddActorPlayer(actor) == 1) {
        NetworkScreen::PlaySelectAudio();
        InitStayInRoomTime();
    }
    Log::Info("OnPlayerConnectedToMatch {}", actor);
    // Only the first player sends the version check, the round options and the list, so a newcomer
    // gets them once. Each member sends its own player info.
    if (PlayerNum == 0) {
        SendRevMessage::ChkVersion(actor);
        SendRevMessage::SendRoundOption(actor);
        SendRevMessage::SendActorList(actor);
    }
    SendPlayerInfo(actor, false);
}

void NetworkMgr::OnPlayerDisconnectedFromMatch(const PlayerInformation& player) {
    const int actor = player.photonPlayer.actorId;
    // The index and the fighter flag are taken before the removal, after which the actor can no
    // longer be looked up. The calls below still need the place that was left.
    const int index = GetActorPlayerNum(actor);
    const bool wasFighter = IsInitActorList && IsFighterSlot(index);
    RemoveActorPlayer(actor);
    HaveSendPlayerInfo.erase(actor);
    ChkPlayerNum();
    if (wasFighter) ClearReadyState();

    if (NetworkRoomManager* kept = KeptRoom()) kept->OnPlayerDisconnectedFromMatch(index);
    if (Kordo::isConnected()) Kordo::OnMatchPlayerDisconnectedFromMatch(index);
    // PlayerNum is read after ChkPlayerNum, so it reflects the list without the one who left. If
    // that was the host, whoever is now first takes over, before the new list is sent.
    if (actor == ActorHostID && PlayerNum == 0) BecomeHost();

    // A spectator's departure sends no list and leaves the room's phase and time as they are.
    const bool sendsList = wasFighter && PlayerNum == 0;
    if (wasFighter) {
        Kordo::fluxCapacitor->SetRoomNetPlayerState();
        InitStayInRoomTime();
    }
    if (sendsList) {
        SendRevMessage::SendActorList(SendTarget::All);
        SendPlayerInfo(SendTarget::All, false);
    }
    // The refresh stands first so that it happens in every case; the sound needs both a page and a
    // sent list.
    if (RefreshRoomPage() && sendsList) NetworkScreen::PlaySelectAudio();
}

void NetworkMgr::BecomeHost() {
    ActorHostID = MyActorID();
    HostName = SteamID;
    if (NetworkScreen::Ins) NetworkScreen::Ins->RoomSteamID = SteamID;
    RoomProperties changed{{NetworkScreen::Key_StreamID, SteamID}};
    // The code is made from the host's id together with the password, so a locked room needs a new
    // one when the host changes. An unlocked room keeps its property as it is.
    if (IsLock) changed[NetworkScreen::Key_PasswordCode] = NetworkScreen::TransPasswordCode(SteamID, Password);
    PhotonNetwork::SetRoomProperties(changed);
    SendRevMessage::SendActorHost(SendTarget::All);
}

void NetworkMgr::OnPhotonDisconnected() {
    if (NetworkScreen* lobby = ActiveLobby()) lobby->OnPhotonDisconnected();
    if (NetworkRoomManager* kept = KeptRoom()) kept->OnPhotonDisconnected();
    LoseRoom();
}

void NetworkMgr::OnPhotonError() {
    if (NetworkScreen* lobby = ActiveLobby()) lobby->OnPhotonError();
    if (NetworkRoomManager* kept = KeptRoom()) kept->OnPhotonError();
    LoseRoom();
}

// The common end of a disconnect and of an error. The running match is told before the actors and
// names are cleared.
void NetworkMgr::LoseRoom() {
    Kordo::SetCancelCountDisconnect();
    if (Kordo::isConnected()) Kordo::OnMatchPhotonDisconnected();
    ClearActorPlayer();
    ClearActorName();
}

void NetworkMgr::OnMatchCreationError(NetworkConnectionError error) {
    // Without an active lobby the result is dropped, as in the three handlers that follow.
    if (NetworkScreen* lobby = ActiveLobby()) lobby->OnMatchCreationError(error);
}

void NetworkMgr::OnJoinError(NetworkConnectionError error) {
    if (NetworkScreen* lobby = ActiveLobby()) lobby->OnJoinError(error);
}

void NetworkMgr::OnMatchesDiscovered(const std::vector<MatchInformation>& matches) {
    if (NetworkScreen* lobby = ActiveLobby()) lobby->OnMatchesDiscovered(matches);
}

void NetworkMgr::OnMatchDiscoveryError(NetworkConnectionError error) {
    if (NetworkScreen* lobby = ActiveLobby()) lobby->OnMatchDiscoveryError(error);
}

void NetworkMgr::OnPhotonPlayerFull() {
    if (NetworkScreen* lobby = ActiveLobby()) lobby->OnPhotonPlayerFull();
}
