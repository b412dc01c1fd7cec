/*
 * Connects to the room service and turns its callbacks into the events of the multiplayer
 * interface. `wish` holds what a connection needs from the first try until the service accepts it,
 * so `OnFrame` can repeat a failed try without the caller. `login` exists while a backend login or
 * token is awaited. These two decide whether a disconnection is a failed try or a real loss.
 * Inside a room, `_isMasterClient` decides whether events speak of a created match or a joined
 * one.
 */
#include "online/photon_connector.h"

#include <cmath>
#include <limits>

#include "core/config.h"
#include "online/room_properties.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/rooms/photon_network.h"
#include "platform/scene/time.h"

namespace {

constexpr std::uint8_t GameEventCode = 0;
constexpr const char* VersionPrefix = "TRUSK_Switch_";
/// Seconds before a failed connection is tried again: the first wait, doubled after each failure up to the longest.
constexpr float FirstRetryWait = 1;
// The waits run 1, 2, 4, 8, 16 and then stay at 16 seconds. The third failure, which tells the
// player, thus comes after waits of 1 and 2 seconds besides the time of the tries themselves.
constexpr float LongestRetryWait = 16;
/// Failed tries after which the player is told that the service is not there. The tries go on until they give up.
constexpr int FailuresBeforeTelling = 3;

std::string Describe(const RoomProperties& properties) {
    std::string text;
    for (const auto& [key, value] : properties) {
        const std::string shown = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
        // Gives text such as "a = 1, b = 2" for the log, with the password's value masked so that
        // it is not written there.
        text += fmt::format("{}{} = {}", text.empty() ? "" : ", ", key, key == RoomKeys::PasswordCode ? "***" : shown);
    }
    return text;
}

}  // namespace

void PhotonConnector::Connect(const std::string& aAppID, const std::string& aSteamTicket, CloudRegionCode aRegin) {
    Initialize(VersionPrefix + Application::Version(), aAppID, aSteamTicket, aRegin);
}

void PhotonConnector::Initialize(const std::string& uuid, const std::string& aAppID, const std::string& aSteamTicket,
                                 CloudRegionCode aRegin) {
    PhotonNetwork::LoadingEnd();
    // An open connection counts as success, and the region and ticket passed in are ignored. To
    // change either, the caller disconnects first.
    if (PhotonNetwork::IsConnected()) return OnInitializeSuccessful.Raise();
    wish = ConnectionWish{uuid, aAppID, aSteamTicket, aRegin, FirstRetryWait};
    Open();
}

void PhotonConnector::Open() {
    // Keeps `OnFrame` from starting another try while this one is under way; `TryAgainLater` puts
    // a real time here if it fails. `wish` must be set before this method is called.
    wish->nextTry = std::numeric_limits<float>::infinity();
    PhotonNetwork::autoJoinLobby = true;
    _isMasterClient = false;
    _uuid = wish->uuid;
    // Emptied first, so that a try without a ticket does not send the values of an earlier one.
    PhotonNetwork::authValues = {};
    if (!wish->ticket.empty()) {
        PhotonNetwork::authValues = {PhotonNetwork::AuthType::StoreTicket, {{"ticket", wish->ticket}}};
    }

    const NetworkOptions* options = Kordo::config ? &Kordo::config->networkOptions : nullptr;
    const CloudRegionCode region = wish->region;
    // Without a configuration the cloud service is used, with the application id from the wish
    // even if that is empty.
    switch (options ? options->photonHostingService : PhotonHostingService::PhotonCloud) {
        case PhotonHostingService::PhotonCloud:
            PhotonNetwork::ConnectToBestCloudServer(
                _uuid, wish->appId.empty() && options ? options->AppID : wish->appId, region);
            break;
        case PhotonHostingService::PhotonServer:
            PhotonNetwork::ConnectToBestCloudServer(_uuid, PlayFabConnector::RoomApplicationId(), region);
            break;
        case PhotonHostingService::PlayFab: ConnectWithBackendToken(region); break;
    }
}

void PhotonConnector::TryAgainLater() {
    Log::Info("The room service was not reached; trying again in {} s.", wish->wait);
    // Uses the present wait and then doubles it for the next failure.
    wish->nextTry = Time::Real() + wish->wait;
    wish->wait = std::min(2 * wish->wait, LongestRetryWait);
    // Equality and not "at least", so the player is told once for each wish and not at every later
    // failure.
    if (++wish->failures == FailuresBeforeTelling) OnPhotonDisconnected.Raise();
}

void PhotonConnector::OnFrame() {
    // Also waits until the previous connection has fully ended, since a new one cannot be opened
    // over it.
    if (wish && Time::Real() >= wish->nextTry && PhotonNetwork::IsDisconnected()) Open();
}

void PhotonConnector::ConnectWithBackendToken(CloudRegionCode region) {
    // The only lasting reference to the attempt. The callbacks hold weak ones, so when
    // `Disconnect` or a newer attempt replaces it, answers that arrive late find it expired and
    // are dropped.
    login = std::make_shared<LoginAttempt>(LoginAttempt{region});
    const std::weak_ptr attempt = login;
    const auto onError = [this, attempt](const Backend::Error& error) {
        if (!attempt.expired()) OnBackendError(error);
    };
    const auto onToken = [this, attempt](const Backend::RoomTokenResult& result) {
        if (!attempt.expired()) OnToken(result);
    };
    const auto askForToken = [this, attempt, onToken, onError](const Backend::LoginResult&) {
        if (!attempt.expired()) PlayFabConnector->GetPhotonAuthenticationToken(onToken, onError);
    };
    if (PlayFabConnector->IsLogged()) {
        // With a login at hand the first step is skipped. The empty result is fine because the
        // callback does not read it.
        askForToken({});
    } else {
        PlayFabConnector->Login(askForToken, onError);
    }
}

void PhotonConnector::OnToken(const Backend::RoomTokenResult& result) {
    const PhotonNetwork::PeerScope scope(peer);
    // Takes the region and ends the attempt at once. The callback has just checked that the
    // attempt is alive, so `login` is not null here.
    const CloudRegionCode region = std::exchange(login, nullptr)->region;
    PhotonNetwork::authValues.type = PhotonNetwork::AuthType::Custom;
    PhotonNetwork::authValues.parameters["username"] = Backend::PlayerId();
    PhotonNetwork::authValues.parameters["token"] = result.token;
    PhotonNetwork::ConnectToBestCloudServer(_uuid, PlayFabConnector::RoomApplicationId(), region);
}

void PhotonConnector::OnBackendError(const Backend::Error& error) {
    login = nullptr;
    Log::Info("The login failed: {}", error.message);
    OnInitializeError.Raise();
    // Being unable to reach the backend may pass, so the wish is kept and tried again. Any other
    // error would come back with the same data; the wish is dropped and the refusal reported.
    if (error.code == Backend::ErrorCode::ConnectionError && wish) return TryAgainLater();
    wish.reset();
    OnLoginRefused.Raise();
}

void PhotonConnector::Disconnect() {
    // Both are cleared before the network call, so that no late answer or retry opens the
    // connection again, and the end that follows is reported as a real one.
    login = nullptr;
    wish.reset();
    PhotonNetwork::Disconnect();
}

bool PhotonConnector::IsBoundFor(CloudRegionCode region) const {
    // An attempt in progress decides before the network's own state. While a wish for jp waits 8
    // seconds for its next try the network is disconnected, yet the answer for jp is true, so
    // `OpenConnection` does not restart the waits.
    if (login || wish) return (login ? login->region : wish->region) == region;
    return !PhotonNetwork::IsDisconnected() && PhotonNetwork::Region() == region;
}

int PhotonConnector::Connections() const {
    const RoomInfo* room = PhotonNetwork::CurrentRoom();
    // The local player is not counted: two in the room make one connection, and no room makes
    // none.
    return room ? room->playerCount - 1 : 0;
}

PlayerInformation PhotonConnector::Player() const { return PlayerInformation(PhotonNetwork::LocalPlayer()); }

float PhotonConnector::SendRate() const { return static_cast<float>(PhotonNetwork::sendRate); }

void PhotonConnector::SetSendRate(float rate) {
    // Rounded up to a whole number, so 29.2 becomes 30 and a fraction below 1 does not become 0.
    PhotonNetwork::sendRate = PhotonNetwork::sendRateOnSerialize = static_cast<int>(std::ceil(rate));
}

NetworkState PhotonConnector::GetConnectionState() const {
    if (!PhotonNetwork::CurrentRoom()) return NetworkState::Disconnected;
    // The role is the one noted in `OnJoinedRoom`; it is false again after leaving or failing to
    // enter.
    return _isMasterClient ? NetworkState::Server : NetworkState::Client;
}

int PhotonConnector::GetLastPing() const { return PhotonNetwork::GetPing(); }

void PhotonConnector::CreateMatch(const MatchCreationRequest& request) {
    _isMasterClient = false;
    // A copy, in which access and size follow the request and replace whatever the options said.
    RoomOptions options = request.roomOptions;
    options.isOpen = true;
    options.isVisible = request.publicMatch;
    options.maxPlayers = request.maxPlayers;
    PhotonNetwork::CreateRoom(request.matchName, options, request.password);
}

void PhotonConnector::DestroyMatch() {
    // The last one out closes and hides the room before leaving, so that nobody enters it
    // meanwhile. With others inside, its access stays as it was.
    if (Connections() == 0) PhotonNetwork::SetRoomAccess(false, false);
    PhotonNetwork::LeaveRoom();
}

void PhotonConnector::DisconnectFromMatch() { PhotonNetwork::LeaveRoom(); }

void PhotonConnector::JoinMatch(const MatchInformation& match, const std::string& password) {
    _isMasterClient = false;
    PhotonNetwork::JoinRoom(match.matchName, password);
}

void PhotonConnector::JoinRandomMatch() {
    _isMasterClient = false;
    PhotonNetwork::JoinRandomRoom();
}

void PhotonConnector::StartSearchingMatches(int /*startPage*/, int /*pageSize*/, const std::string& /*filter*/) {
    // The answer comes through events within this call, from the room list the network already
    // holds. Page and filter are ignored, so listeners get every room in that list.
    if (!PhotonNetwork::IsConnected()) return OnMatchDiscoveryError.Raise(NetworkConnectionError::ConnectionFailed);
    std::vector<MatchInformation> matches;
    for (const RoomInfo& room : PhotonNetwork::GetRoomList()) matches.push_back(GetMatchInformation(room));
    OnMatchesDiscovered.Raise(matches);
}

MatchInformation PhotonConnector::GetMatchInformation(const RoomInfo& room) {
    MatchInformation match;
    match.room = room;
    match.currentPlayers = room.playerCount;
    // A room that is closed or hidden counts as not public, even if the other flag is set.
    match.isPublic = room.isOpen && room.isVisible;
    match.matchName = room.name;
    match.maxPlayers = room.maxPlayers;
    match.PropertiesForLobby = room.customProperties;
    return match;
}

bool PhotonConnector::SendNetworkMessage(const Bytes& bytes) { return PhotonNetwork::RaiseEvent(GameEventCode, bytes); }

bool PhotonConnector::SendNetworkMessage(int aSendActorID, const Bytes& bytes) {
    // An id of 0 or less names no player, so nothing is sent and the result is false.
    return aSendActorID > 0 && PhotonNetwork::RaiseEvent(GameEventCode, bytes, aSendActorID);
}

void PhotonConnector::OnConnectedToPhoton() {
    Trace("OnConnectedToPhoton");
    // From here on a disconnection is a real loss: it is reported and not retried. Cleared before
    // the event, so that listeners already see the settled state.
    wish.reset();
    OnInitializeSuccessful.Raise();
}

void PhotonConnector::OnJoinedLobby() {
    Trace("OnJoinedLobby");
    _isMasterClient = false;
}

void PhotonConnector::OnFailedToConnectToPhoton(DisconnectCause /*cause*/) {
    Trace("OnFailedToConnectToPhoton");
    // Listeners hear of each failure through `OnInitializeError`, whether or not another try
    // follows.
    if (wish) TryAgainLater();
    OnInitializeError.Raise();
}

void PhotonConnector::OnCustomAuthenticationFailed(const std::string& text) {
    Log::Info("OnCustomAuthenticationFailed: {}", text);
    // The same ticket would be refused again, so there are no more tries.
    wish.reset();
}

void PhotonConnector::OnPhotonMaxCccuReached() {
    Trace("OnPhotonMaxCccuReached");
    // A full service ends the tries too, and has its own event so that the player can be told the
    // reason.
    wish.reset();
    OnPhotonPlayerFull.Raise();
}

void PhotonConnector::OnDisconnectedFromPhoton() {
    Trace("OnDisconnectedFromPhoton");
    // During a login this is the end of the connection before, which nobody must take for the end of the new one;
    // before the service has accepted a connection, it is one more try that failed.
    if (!login && !wish) OnPhotonDisconnected.Raise();
}

void PhotonConnector::OnJoinedRoom() {
    const RoomInfo* room = PhotonNetwork::CurrentRoom();
    _isMasterClient = PhotonNetwork::LocalPlayer().isMasterClient;
    Trace(fmt::format("OnJoinedRoom | Players = {} | Master Client = {}", room ? room->playerCount : 0,
                      _isMasterClient ? "True" : "False"));
    // Removing the subscription first leaves exactly one after entering several rooms; two would
    // deliver each message twice. It is in place before the events below, whose listeners may
    // start the exchange of messages.
    PhotonNetwork::OnEventCall.Unsubscribe(this);
    PhotonNetwork::OnEventCall.Subscribe(this, &PhotonConnector::OnEvent);
    if (!room) return;
    // The service reports creating and joining a room through this same callback, so the master
    // role tells them apart.
    if (_isMasterClient) {
        OnMatchCreated.Raise(CreatedMatchInformation(room->name));
    } else {
        OnJoined.Raise(JoinedMatchInformation(room->name));
    }
}

void PhotonConnector::OnLeftRoom() {
    Trace("OnLeftRoom");
    PhotonNetwork::OnEventCall.Unsubscribe(this);
    // Reads the role and clears it in one step, so that listeners to either event already find it
    // cleared.
    if (std::exchange(_isMasterClient, false)) {
        OnMatchDestroyed.Raise();
    } else {
        OnDisconnection.Raise(NetworkDisconnection::Disconnected);
    }
}

void PhotonConnector::OnPhotonCreateRoomFailed(int code, const std::string& message) {
    FailToEnter(OnMatchCreationError, "OnPhotonCreateRoomFailed: ", code, message);
}

void PhotonConnector::OnPhotonJoinRoomFailed(int code, const std::string& message) {
    FailToEnter(OnJoinError, "OnPhotonJoinRoomFailed: ", code, message);
}

void PhotonConnector::OnPhotonRandomJoinFailed(int code, const std::string& message) {
    FailToEnter(OnJoinError, "OnPhotonRandomJoinFailed: ", code, message);
}

void PhotonConnector::FailToEnter(Event<NetworkConnectionError>& event, std::string_view prefix, int code,
                                  const std::string& message) {
    Log::Info("{}{}\n{}", prefix, code, message);
    // Shared by all failed entries: whichever way was tried, the player holds no room and no role
    // afterwards.
    _isMasterClient = false;
    event.Raise(NetworkConnectionError::ConnectionFailed);
}

void PhotonConnector::OnPhotonPlayerConnected(const RoomPlayer& player) {
    Trace("OnPhotonPlayerConnected");
    OnPlayerConnectedToMatch.Raise(PlayerInformation(player));
}

void PhotonConnector::OnPhotonPlayerDisconnected(const RoomPlayer& player) {
    Trace("OnPhotonPlayerDisconnected");
    OnPlayerDisconnectedFromMatch.Raise(PlayerInformation(player));
}

void PhotonConnector::OnMasterClientSwitched(const RoomPlayer& /*newMaster*/) {
    Trace("OnMasterClientSwitched");
    OnMasterClientLeave.Raise();
}

void PhotonConnector::OnPhotonCustomRoomPropertiesChanged(const RoomProperties& changed) {
    Trace("OnPhotonCustomRoomPropertiesChanged: {" + Describe(changed) + "}");
}

void PhotonConnector::OnEvent(std::uint8_t eventcode, std::span<const std::uint8_t> content, int senderid) {
    // Drops events with another code, events without content, and those that arrive while another
    // peer is the current one.
    if (eventcode != GameEventCode || content.empty() || peer != PhotonNetwork::currentPeer) return;
    // Set before the event, so that listeners can read who sent the message they are handling.
    SendID = senderid;
    // The span belongs to the caller, so the listeners get a copy of the bytes.
    OnMessageReceived.Raise(Bytes(content.begin(), content.end()));
}

void PhotonConnector::Trace(std::string_view text) const {
    if (debugInfo) Log::Write(Log::Level::Info, text);
}
