/*
 * Runs a direct match between two peers, without the room lobby: hosting, joining or searching,
 * and the way back when the connection ends. The public calls select a mode, subscribe the
 * handlers below to that mode's interface and then start the request; the rest happens in the
 * handlers. A successful connection leads to StartNetworkGame on both sides, and a lost one to
 * EndDirectGame. Handlers are registered under Ins, which is also the key for removing them.
 */
#include "core/add_ons.h"
#include "core/config.h"
#include "core/delayed_actions.h"
#include "core/kordo_manager.h"
#include "core/screen_flow.h"
#include "core/shown_screens.h"
#include "netcode/flux_capacitor.h"
#include "netcode/multiplayer_api.h"
#include "online/online_operations.h"
#include "platform/base/application.h"
#include "platform/base/log.h"

namespace Kordo {
namespace {

// Upper limit asked of one search, although OnMatchesDiscovered joins the first result.
constexpr int SearchPageSize = 20;
/// Seconds, so that the screen doesn't cut into a fade.
constexpr float ConnectionLostDelay = 1;

void LogConnection(std::string_view text) {
    if (config->debugOptions.connectionLog) Log::Write(Log::Level::Info, text);
}

void ShowConnectionLost() { Flow().StartConnectionLostScreen(); }

// Shared end for a lost server and a departed opponent. The frame loop is reset even while the
// program closes, but then no screen is opened.
void EndDirectGame() {
    fluxCapacitor->Initialize();
    if (closing) return;
    disconnecting = true;
    // Puts back the configured value, which OnServerInitialized overrides with true.
    Application::runInBackground = config->runInBackground;
    // With inputs locked and no screen showing, the message waits for ConnectionLostDelay;
    // otherwise it appears at once.
    if (config->lockInputs && !currentScreen) {
        DelayLocalAction(ShowConnectionLost, ConnectionLostDelay);
    } else {
        ShowConnectionLost();
    }
}

void OnDisconnection(NetworkDisconnection reason) {
    LogConnection(fmt::format("Disconnected from server: {}", Name(reason)));
    EndDirectGame();
}

void OnJoined(const JoinedMatchInformation&) {
    LogConnection("Connected to server");
    // The joining side starts with 2, and the hosting side, in OnPlayerConnectedToMatch, with 1.
    StartNetworkGame(0, 2, false, true);
}

// No match has begun at this point, so the frame loop needs no reset and EndDirectGame isn't used.
void OnJoinError(NetworkConnectionError error) {
    LogConnection(fmt::format("Could not connect to server: {}", Name(error)));
    Application::runInBackground = config->runInBackground;
    ShowConnectionLost();
}

void OnPlayerConnectedToMatch(const PlayerInformation&) { StartNetworkGame(0, 1, false, true); }

void OnPlayerDisconnectedFromMatch(const PlayerInformation& player) {
    LogConnection(fmt::format("Clean up after player {}", player.photonPlayer.actorId));
    EndDirectGame();
}

void StopListeningToSearch(MultiplayerAPI& api) {
    api.OnMatchesDiscovered.Unsubscribe(Ins);
    api.OnMatchDiscoveryError.Unsubscribe(Ins);
}

void OnMatchesDiscovered(const std::vector<MatchInformation>& matches) {
    // Must come before StopListeningToSearch, because it subscribes to the search events again. It
    // also puts OnJoined and OnJoinError in place before JoinMatch can raise them.
    AddNetworkEventListeners();
    StopListeningToSearch(*multiplayerAPI());
    // An empty result is treated like a failed connection.
    if (matches.empty()) return ShowConnectionLost();
    multiplayerAPI()->JoinMatch(matches.front(), "");
}

void OnMatchDiscoveryError(NetworkConnectionError) {
    StopListeningToSearch(*multiplayerAPI());
    ShowConnectionLost();
}

// Unsubscribes first, so calling it twice still leaves one handler per event.
void ListenToSearch(MultiplayerAPI& api) {
    StopListeningToSearch(api);
    api.OnMatchesDiscovered.Subscribe(Ins, OnMatchesDiscovered);
    api.OnMatchDiscoveryError.Subscribe(Ins, OnMatchDiscoveryError);
}

/// Null when the mode has no interface.
MultiplayerAPI* EnterMode(MultiplayerMode mode) {
    if (!isNetworkAddonInstalled) return nullptr;
    // The mode has to be set first, since multiplayerAPI() returns the interface of the current
    // mode.
    SetMultiplayerMode(mode);
    return multiplayerAPI();
}

void Host(MultiplayerMode mode) {
    MultiplayerAPI* api = EnterMode(mode);
    if (!api) return;
    // Subscribed before the match is created, so that no early event is missed.
    AddNetworkEventListeners();
    api->CreateMatch(MatchCreationRequest("", 1, false, ""));
}

}  // namespace

void HostGame() { Host(MultiplayerMode::Lan); }

void HostBluetoothGame() { Host(MultiplayerMode::Bluetooth); }

void JoinGame(const MatchInformation& match) {
    MultiplayerAPI* api = EnterMode(MultiplayerMode::Lan);
    if (!api) return;
    AddNetworkEventListeners();
    api->JoinMatch(match, "");
}

void JoinBluetoothGame() {
    MultiplayerAPI* api = EnterMode(MultiplayerMode::Bluetooth);
    if (!api) return;
    // The search events are enough for now; OnMatchesDiscovered adds the others once there is an
    // answer.
    ListenToSearch(*api);
    api->StartSearchingMatches(0, SearchPageSize, "");
}

// A host takes the whole match down, while a client just leaves it. A peer that is neither does
// nothing.
void DisconnectFromGame() {
    MultiplayerAPI* api = multiplayerAPI();
    if (!isNetworkAddonInstalled || !api) return;
    if (api->IsServer()) {
        api->DestroyMatch();
    } else if (api->IsClient()) {
        api->DisconnectFromMatch();
    }
}

void GoToNetworkGameScreen() { GoToNetworkGameScreen(config->gameGUI.screenFadeDuration); }

void GoToNetworkGameScreen(float fadeTime) {
    if (multiplayerMode() == MultiplayerMode::Bluetooth) return Flow().StartBluetoothGameScreen(fadeTime);
    Flow().StartNetworkGameScreen(fadeTime);
}

// Safe to repeat: existing subscriptions are removed before the new ones are made. Does nothing
// while the mode has no interface.
void AddNetworkEventListeners() {
    MultiplayerAPI* api = multiplayerAPI();
    if (!api) return;
    RemoveNetworkEventListeners();
    api->OnDisconnection.Subscribe(Ins, OnDisconnection);
    api->OnJoined.Subscribe(Ins, OnJoined);
    api->OnJoinError.Subscribe(Ins, OnJoinError);
    api->OnPlayerConnectedToMatch.Subscribe(Ins, OnPlayerConnectedToMatch);
    api->OnPlayerDisconnectedFromMatch.Subscribe(Ins, OnPlayerDisconnectedFromMatch);
    ListenToSearch(*api);
}

void RemoveNetworkEventListeners() {
    MultiplayerAPI* api = multiplayerAPI();
    // Without Ins there is no key under which handlers could have been registered.
    if (!api || !Ins) return;
    api->OnDisconnection.Unsubscribe(Ins);
    api->OnJoined.Unsubscribe(Ins);
    api->OnJoinError.Unsubscribe(Ins);
    api->OnPlayerConnectedToMatch.Unsubscribe(Ins);
    api->OnPlayerDisconnectedFromMatch.Unsubscribe(Ins);
    StopListeningToSearch(*api);
}

void OnServerInitialized() {
    LogConnection("Server initialized and ready");
    // A host has to keep running without focus, or the other peer would stop hearing from it.
    Application::runInBackground = true;
    disconnecting = false;
}

}  // namespace Kordo
