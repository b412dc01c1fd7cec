/*
 * Finds rooms for the lobby list. A search with an action waits for the service's lobby, sends the
 * request and later receives the matches in OnMatchesDiscovered, which filters them into lobbyList
 * and then runs the action.
 */
#include "netcode/multiplayer_api.h"
#include "online/lobby/network_screen.h"
#include "online/online_operations.h"
#include "platform/base/strings.h"
#include "platform/rooms/photon_network.h"
#include "platform/scene/time.h"

namespace {

constexpr int PageSize = 20;
/// Seconds after which the search is sent without the service's list.
constexpr float MaxSearchWait = 5;

}  // namespace

bool RoomFilter::Keeps(const LobbyListData& room) const {
    // A wanted StreamID overrides the other criteria, and any part of it matches in either case:
    // "ab" finds "xABy".
    if (!FilterStreamID.empty()) return Contains(ToUpper(room.StreamID), ToUpper(FilterStreamID));
    // Area 0 accepts every area and quality is a minimum. For a state other than AnyState,
    // LockedOnly keeps locked rooms and any other value keeps open ones.
    return (FilterAreaID == 0 || FilterAreaID == room.Area) && room.Quality >= FilterQuality &&
           (FilterState == AnyState || (FilterState == LockedOnly) == room.IsLock);
}

void NetworkScreen::ChkOnline() {
    Kordo::SetMultiplayerMode(Kordo::MultiplayerMode::Online);
    StartSearchingGames();
}

void NetworkScreen::StartSearchingGames(Action aActSearching) {
    FActSearching = std::move(aActSearching);
    // A call during the wait replaces the action but starts no second routine, so the one request
    // serves the latest caller.
    if (!FIsSearching) StartRoutine(WaitForSearch());
}

Routine NetworkScreen::WaitForSearch() {
    FIsSearching = true;
    const float start = Time::Now();
    while (!PhotonNetwork::IsInsideLobby() && Time::Now() - start <= MaxSearchWait) co_await Wait::NextFrame();
    FIsSearching = false;
    StartSearchingGames();
}

void NetworkScreen::StartSearchingGames() {
    if (MultiplayerAPI* api = Kordo::multiplayerAPI()) api->StartSearchingMatches(0, PageSize, "");
}

void NetworkScreen::StopSearchingMatchGames() {
    if (MultiplayerAPI* api = Kordo::multiplayerAPI()) api->StopSearchingMatches();
}

void NetworkScreen::OnMatchesDiscovered(const std::vector<MatchInformation>& matches) {
    StopSearchingMatchGames();
    lobbyList.clear();
    for (const MatchInformation& match : matches) {
        std::optional<LobbyListData> room = ReadListedRoom(match);
        if (room && filter.Keeps(*room)) lobbyList.push_back(std::move(*room));
    }
    // Runs after the list is complete. The member is emptied first, so the action runs once, and a
    // new search that it starts can store its own action.
    std::exchange(FActSearching, nullptr)();
}

void NetworkScreen::OnMatchDiscoveryError(NetworkConnectionError /*error*/) { LogConnection("OnMatchDiscoveryError"); }
