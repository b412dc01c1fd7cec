/// The game's view of an online service: matches, their participants, and messages of bytes between them.
/// An implementation delivers each sender's messages reliably and in order, because inputs carry no frame number.
#pragma once

#include "netcode/match_information.h"
#include "netcode/protocol/wire.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

// Requests go in through the virtual methods, and most results come back through the events, not
// as return values. An implementation reports by calling the matching RaiseOn method. Listeners
// should be attached before the request, since an implementation may raise the event before the
// call returns, as NullMultiplayerAPI does.
class MultiplayerAPI : public Component {
public:
    using MatchCreationRequest = ::MatchCreationRequest;
    using MatchInformation = ::MatchInformation;
    using CreatedMatchInformation = ::CreatedMatchInformation;
    using JoinedMatchInformation = ::JoinedMatchInformation;
    using PlayerInformation = ::PlayerInformation;

    Event<> OnInitializationError;
    Event<> OnInitializationSuccessful;
    // The bytes arrive by reference, so a listener that needs them later keeps its own copy.
    // SendID names their sender only during this delivery.
    Event<const Bytes&> OnMessageReceived;
    Event<NetworkDisconnection> OnDisconnection;
    Event<const JoinedMatchInformation&> OnJoined;
    // Carries the reason for a failed join, whether a certain match or a random one was asked for.
    Event<NetworkConnectionError> OnJoinError;
    Event<const std::vector<MatchInformation>&> OnMatchesDiscovered;
    Event<NetworkConnectionError> OnMatchDiscoveryError;
    Event<const CreatedMatchInformation&> OnMatchCreated;
    Event<NetworkConnectionError> OnMatchCreationError;
    Event<> OnMatchDestroyed;
    Event<const PlayerInformation&> OnPlayerConnectedToMatch;
    Event<const PlayerInformation&> OnPlayerDisconnectedFromMatch;

    /// The other participants of the match.
    virtual int Connections() const = 0;
    /// The local participant.
    virtual std::optional<PlayerInformation> Player() const = 0;
    /// Messages per second.
    virtual float SendRate() const = 0;
    // In the same unit as SendRate, messages per second.
    virtual void SetSendRate(float rate) = 0;
    /// Comes before any other call, and raises one of the two initialisation events.
    virtual void Initialize(const std::optional<std::string>& uuid);
    virtual void DisconnectFromMatch() = 0;
    // Returns nothing: success is told by OnJoined, failure by OnJoinError.
    virtual void JoinMatch(const MatchInformation& match, const std::string& password) = 0;
    virtual void JoinRandomMatch() = 0;
    // The matches found arrive through OnMatchesDiscovered, a failure through
    // OnMatchDiscoveryError.
    virtual void StartSearchingMatches(int startPage, int pageSize, const std::string& filter) = 0;
    virtual void StopSearchingMatches() = 0;
    /// Disconnected outside a match.
    virtual NetworkState GetConnectionState() const = 0;
    /// Milliseconds.
    virtual int GetLastPing() const = 0;
    // Ends in OnMatchCreated or OnMatchCreationError. The request already holds its port, so none
    // has to be looked up here.
    virtual void CreateMatch(const MatchCreationRequest& request) = 0;
    virtual void DestroyMatch() = 0;
    /// To every other participant. True when the bytes were handed to the transport.
    virtual bool SendNetworkMessage(const Bytes& bytes) = 0;
    /// To those actors only, in one order with the messages to all.
    virtual bool SendNetworkMessageTo(std::span<const int> actors, const Bytes& bytes) = 0;
    /// The actor who sent the message that OnMessageReceived is delivering.
    virtual int SendID() const = 0;

    // The RaiseOn methods are virtual, so an implementation can add work around an event. An
    // override that doesn't call the base version must raise the event itself, or the listeners
    // hear nothing.
    virtual void RaiseOnInitializationError() { OnInitializationError.Raise(); }
    virtual void RaiseOnInitializationSuccessful() { OnInitializationSuccessful.Raise(); }
    virtual void RaiseOnMessageReceived(const Bytes& bytes) { OnMessageReceived.Raise(bytes); }
    virtual void RaiseOnDisconnection(NetworkDisconnection reason) { OnDisconnection.Raise(reason); }
    virtual void RaiseOnMatchesDiscovered(const std::vector<MatchInformation>& matches) {
        OnMatchesDiscovered.Raise(matches);
    }
    virtual void RaiseOnMatchDiscoveryError(NetworkConnectionError error) { OnMatchDiscoveryError.Raise(error); }
    virtual void RaiseOnJoined(const JoinedMatchInformation& match) { OnJoined.Raise(match); }
    virtual void RaiseOnJoinError(NetworkConnectionError error) { OnJoinError.Raise(error); }
    virtual void RaiseOnMatchCreated(const CreatedMatchInformation& match) { OnMatchCreated.Raise(match); }
    virtual void RaiseOnMatchCreationError(NetworkConnectionError error) { OnMatchCreationError.Raise(error); }
    virtual void RaiseOnMatchDestroyed() { OnMatchDestroyed.Raise(); }
    virtual void RaiseOnPlayerConnectedToMatch(const PlayerInformation& player) {
        OnPlayerConnectedToMatch.Raise(player);
    }
    virtual void RaiseOnPlayerDisconnectedFromMatch(const PlayerInformation& player) {
        OnPlayerDisconnectedFromMatch.Raise(player);
    }

    // This and the next two derive from GetConnectionState alone, so an implementation supplies
    // only that one. When connected, exactly one of IsClient and IsServer is true.
    bool IsConnected() const { return GetConnectionState() != NetworkState::Disconnected; }
    bool IsClient() const { return GetConnectionState() == NetworkState::Client; }
    bool IsServer() const { return GetConnectionState() == NetworkState::Server; }
    // The same as SendNetworkMessage under a second name; overriding that one covers both.
    bool SendNetworkMessageBytes(const Bytes& bytes) { return SendNetworkMessage(bytes); }
    void ClearEvent_OnPlayerConnectedToMatch() { OnPlayerConnectedToMatch.Clear(); }
    void ClearEvent_OnPlayerDisconnectedFromMatch() { OnPlayerDisconnectedFromMatch.Clear(); }

protected:
    // Written by the base Initialize, and only when an id was given. An override that doesn't call
    // the base leaves it empty.
    std::string _uuid;
};

/// No network at all: every request ends in its error event.
class NullMultiplayerAPI : public MultiplayerAPI {
public:
    // Initialize is inherited unchanged, so with an id it still succeeds. The failures start with
    // the first request for a match.
    int Connections() const override { return 0; }
    std::optional<PlayerInformation> Player() const override { return std::nullopt; }
    // Gives back what was last set, 0 at first. Nothing here is sent at that rate.
    float SendRate() const override { return sendRate; }
    void SetSendRate(float rate) override { sendRate = rate; }
    // Raised even though the state was Disconnected all along, so a caller that waits for the
    // event can go on.
    void DisconnectFromMatch() override { RaiseOnDisconnection(NetworkDisconnection::Disconnected); }
    // Leads to the same ConnectionFailed as a random join, raised before the call returns.
    void JoinMatch(const MatchInformation&, const std::string&) override { JoinRandomMatch(); }
    void JoinRandomMatch() override { RaiseOnJoinError(NetworkConnectionError::ConnectionFailed); }
    void StartSearchingMatches(int, int, const std::string&) override {
        RaiseOnMatchDiscoveryError(NetworkConnectionError::ConnectionFailed);
    }
    void StopSearchingMatches() override {}
    NetworkState GetConnectionState() const override { return NetworkState::Disconnected; }
    int GetLastPing() const override { return 0; }
    void CreateMatch(const MatchCreationRequest&) override {
        RaiseOnMatchCreationError(NetworkConnectionError::ConnectionFailed);
    }
    // Reports the match as destroyed, though none can have been created. This request has no error
    // event.
    void DestroyMatch() override { RaiseOnMatchDestroyed(); }
    // False, because no bytes were handed to a transport.
    bool SendNetworkMessage(const Bytes&) override { return false; }
    bool SendNetworkMessageTo(std::span<const int>, const Bytes&) override { return false; }
    // A placeholder: this class never delivers a message itself, so there is no sender to name.
    int SendID() const override { return 0; }

private:
    float sendRate = 0;
};
