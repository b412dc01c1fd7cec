/// Opens the connection to the room service, and turns its client's callbacks into the online interface's events.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "netcode/match_information.h"
#include "netcode/protocol/wire.h"
#include "online/play_fab_connector.h"
#include "platform/base/event.h"
#include "platform/rooms/room_callbacks.h"

class PhotonConnector : public RoomCallbacks {
public:
    // The online interface's events

    Event<> OnInitializeError;
    Event<> OnInitializeSuccessful;
    Event<const Bytes&> OnMessageReceived;
    Event<NetworkDisconnection> OnDisconnection;
    Event<const JoinedMatchInformation&> OnJoined;
    Event<NetworkConnectionError> OnJoinError;
    Event<const std::vector<MatchInformation>&> OnMatchesDiscovered;
    Event<NetworkConnectionError> OnMatchDiscoveryError;
    Event<const CreatedMatchInformation&> OnMatchCreated;
    Event<NetworkConnectionError> OnMatchCreationError;
    Event<> OnMatchDestroyed;
    Event<const PlayerInformation&> OnPlayerConnectedToMatch;
    Event<const PlayerInformation&> OnPlayerDisconnectedFromMatch;

    /// The room's master client changed.
    Event<> OnMasterClientLeave;
    /// The connection to the service ended, or could not be made.
    Event<> OnPhotonDisconnected;
    /// The service refused the connection because it is full.
    Event<> OnPhotonPlayerFull;
    /// The login service answered, and said no.
    Event<> OnLoginRefused;

    std::shared_ptr<::PlayFabConnector> PlayFabConnector;
    /// The actor who sent the last game message.
    int SendID = 0;
    /// Logs each callback by name.
    bool debugInfo = true;

    /// Connects as this version of the game.
    void Connect(const std::string& aAppID, const std::string& aSteamTicket, CloudRegionCode aRegin);
    /// Connects in the way that the configuration names. Only clients of the same `uuid` meet. An empty ticket is none.
    void Initialize(const std::string& uuid, const std::string& aAppID, const std::string& aSteamTicket,
                    CloudRegionCode aRegin);
    /// Also abandons a login that is under way, and every further try of a connection that failed.
    void Disconnect();
    /// Whether the connection to that region is open, or on its way.
    bool IsBoundFor(CloudRegionCode region) const;

    int Connections() const;
    PlayerInformation Player() const;
    float SendRate() const;
    void SetSendRate(float rate);
    NetworkState GetConnectionState() const;
    int GetLastPing() const;

    void CreateMatch(const MatchCreationRequest& request);
    /// Leaves the room. When nobody else is in it, it is first closed and hidden.
    void DestroyMatch();
    void DisconnectFromMatch();
    void JoinMatch(const MatchInformation& match, const std::string& password);
    void JoinRandomMatch();
    /// Reports the client's whole room list at once.
    void StartSearchingMatches(int startPage, int pageSize, const std::string& filter);
    void StopSearchingMatches() {}
    static MatchInformation GetMatchInformation(const RoomInfo& room);

    bool SendNetworkMessage(const Bytes& bytes);
    bool SendNetworkMessage(int aSendActorID, const Bytes& bytes);

    void OnConnectedToPhoton() override;
    void OnCustomAuthenticationResponse() override { Trace("OnCustomAuthenticationResponse"); }
    void OnConnectedToMaster() override { Trace("OnConnectedToMaster"); }
    void OnJoinedLobby() override;
    void OnLeftLobby() override { Trace("OnLeftLobby"); }
    void OnReceivedRoomListUpdate() override { Trace("OnReceivedRoomListUpdate"); }
    void OnLobbyStatisticsUpdate() override { Trace("OnLobbyStatisticsUpdate"); }
    void OnFailedToConnectToPhoton(DisconnectCause cause) override;
    void OnConnectionFail(DisconnectCause /*cause*/) override { Trace("OnConnectionFail"); }
    void OnCustomAuthenticationFailed(const std::string& text) override;
    void OnPhotonMaxCccuReached() override;
    void OnDisconnectedFromPhoton() override;
    void OnCreatedRoom() override { Trace("OnCreatedRoom"); }
    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnPhotonCreateRoomFailed(int code, const std::string& message) override;
    void OnPhotonJoinRoomFailed(int code, const std::string& message) override;
    void OnPhotonRandomJoinFailed(int code, const std::string& message) override;
    void OnPhotonPlayerConnected(const RoomPlayer& player) override;
    void OnPhotonPlayerDisconnected(const RoomPlayer& player) override;
    void OnMasterClientSwitched(const RoomPlayer& newMaster) override;
    void OnPhotonCustomRoomPropertiesChanged(const RoomProperties& changed) override;
    void OnFrame() override;

private:
    /// A login under way. Its callbacks hold it weakly, so dropping it silences them.
    struct LoginAttempt {
        CloudRegionCode region;
    };

    /// A connection that the service has not accepted yet: one that fails before is tried again, each time a while
    /// later, until it is accepted or the player gives up. After a few failed tries the player is told, as of a
    /// connection that was lost.
    struct ConnectionWish {
        std::string uuid;
        std::string appId;
        std::string ticket;
        CloudRegionCode region = CloudRegionCode::none;
        /// Seconds of real time.
        float wait = 0;
        /// In real time; infinity while a try is under way.
        float nextTry = 0;
        int failures = 0;
    };

    void Open();
    /// The try under way ended before the service accepted it.
    void TryAgainLater();
    void ConnectWithBackendToken(CloudRegionCode region);
    void OnToken(const Backend::RoomTokenResult& result);
    void OnBackendError(const Backend::Error& error);
    void FailToEnter(Event<NetworkConnectionError>& event, std::string_view prefix, int code,
                     const std::string& message);
    void OnEvent(std::uint8_t eventcode, std::span<const std::uint8_t> content, int senderid);
    void Trace(std::string_view text) const;

    /// This client made the room that it is in.
    bool _isMasterClient = false;
    std::string _uuid;
    std::shared_ptr<LoginAttempt> login;
    std::optional<ConnectionWish> wish;
};
