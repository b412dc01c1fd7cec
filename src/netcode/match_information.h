/// The records that travel through the online interface.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/enum.h"
#include "platform/wire/room_types.h"

// Client and Server both count as connected in MultiplayerAPI::IsConnected.
KORDO_ENUM(NetworkState, Disconnected, Client, Server);
KORDO_ENUM(NetworkDisconnection, Disconnected = 19, LostConnection = 20);
// The values are fixed and have gaps, so they can't serve as an index. Errors lie on both sides of
// NoError: a test for values below 0 would miss ConnectionFailed, which is 15.
KORDO_ENUM(NetworkConnectionError, InternalDirectConnectFailed = -5, EmptyConnectTarget = -4, IncorrectParameters = -3,
           CreateSocketOrThreadFailure = -2, AlreadyConnectedToAnotherServer = -1, NoError = 0, ConnectionFailed = 15,
           AlreadyConnectedToServer = 16, TooManyConnectedPlayers = 18, RSAPublicKeyMismatch = 21,
           ConnectionBanned = 22, InvalidPassword = 23, NATTargetNotConnected = 69, NATTargetConnectionLost = 71,
           NATPunchthroughFailed = 73);

// All 64 bits set, which leaves 0 usable as an ordinary id. The records below start out with it,
// so an id that was never filled in can be recognised.
inline constexpr std::uint64_t InvalidNetworkId = ~std::uint64_t{0};
inline constexpr int DefaultMaxPlayers = 2;

/// One way to reach a match directly.
struct ConnectionInformation {
    ConnectionInformation() = default;
    // With a single address, the private and the public one are the same.
    ConnectionInformation(const std::string& address, int port) : ConnectionInformation(address, address, port) {}
    // The private address comes first here, although the fields below start with the public one.
    // Both are strings, so swapped arguments still compile.
    ConnectionInformation(std::string privateAddress, std::string publicAddress, int port, std::uint16_t node = 0);

    int port = 0;
    std::string publicAddress;
    std::string privateAddress;
    /// 0 is no node.
    std::uint16_t orrinNodeId = 0;
};

/// A match as a matchmaking service describes it.
struct MatchSnapshot {
    // Carries no port. MatchInformation adds the configured one when it converts a snapshot.
    struct DirectConnection {
        std::string privateAddress;
        std::string publicAddress;
        std::uint16_t nodeId = 0;
    };

    std::string name;
    int averageEloScore = 0;
    int currentSize = 0;
    int maxSize = DefaultMaxPlayers;
    bool isPrivate = false;
    std::uint16_t nodeId = 0;
    std::uint64_t networkId = InvalidNetworkId;
    std::vector<DirectConnection> directConnections;
};

struct BasicResponse {
    bool success = false;
};

// The conversion to CreatedMatchInformation doesn't look at success, so the caller has to test it
// first.
struct CreateMatchResponse {
    std::string accessToken;
    std::uint64_t networkId = InvalidNetworkId;
    std::uint16_t nodeId = 0;
    bool success = false;
};

struct JoinMatchResponse {
    bool success = false;
    std::string accessTokenString;
    MatchSnapshot match;

    // Read from the match, so the response holds no second copy of the ids that could disagree
    // with it.
    std::uint64_t networkId() const { return match.networkId; }
    std::uint16_t nodeId() const { return match.nodeId; }
};

struct ListMatchResponse {
    bool success = false;
    std::vector<MatchSnapshot> matches;
};

// There is no default constructor: name, size, visibility and password are given each time.
// Neither constructor takes expectedUsers or roomOptions, which are assigned afterwards where
// needed.
struct MatchCreationRequest {
    /// On the configured port.
    MatchCreationRequest(std::string matchName, int maxPlayers, bool publicMatch, std::string password);
    MatchCreationRequest(int port, std::string matchName, int maxPlayers, bool publicMatch, std::string password);

    std::string matchName;
    int maxPlayers = DefaultMaxPlayers;
    std::string password;
    int port = 0;
    bool publicMatch = false;
    std::vector<std::string> expectedUsers;
    RoomOptions roomOptions;
};

/// Names the match that this participant is in.
struct MatchIdentity {
    MatchIdentity() = default;
    // The network id precedes the node id, in the reverse order of the fields. Both are integers,
    // so a swap compiles and can cut the network id down to 16 bits.
    explicit MatchIdentity(std::string name, std::uint64_t networkId = InvalidNetworkId, std::uint16_t nodeId = 0)
        : matchName(std::move(name)), orrinHostNodeId(nodeId), orrinNetworkId(networkId) {}

    std::string matchName;
    std::uint16_t orrinHostNodeId = 0;
    std::uint64_t orrinNetworkId = InvalidNetworkId;
};

// Adds no data to MatchIdentity. Being a type of its own, it keeps a created match from being
// passed where a joined one is expected.
struct CreatedMatchInformation : MatchIdentity {
    using MatchIdentity::MatchIdentity;
    explicit CreatedMatchInformation(const CreateMatchResponse& response)
        : MatchIdentity(response.accessToken, response.networkId, response.nodeId) {}
};

struct JoinedMatchInformation : MatchIdentity {
    using MatchIdentity::MatchIdentity;
    // The access token becomes matchName; the name inside the response's match is not used.
    explicit JoinedMatchInformation(const JoinMatchResponse& response)
        : MatchIdentity(response.accessTokenString, response.networkId(), response.nodeId()) {}
};

/// A match that can be joined.
struct MatchInformation {
    MatchInformation() = default;
    /// On the configured port.
    explicit MatchInformation(const std::string& address);
    // Gives exactly one connection, whose private and public addresses are equal.
    MatchInformation(const std::string& address, int port) : connections{{address, port}} {}
    // Turns isPrivate into its opposite, isPublic, and makes one connection for each direct
    // connection of the snapshot.
    explicit MatchInformation(const MatchSnapshot& snapshot);
    // Takes over the two ids only. The connections stay empty and matchName is not copied.
    explicit MatchInformation(const CreatedMatchInformation& match)
        : orrinHostNodeId(match.orrinHostNodeId), orrinNetworkId(match.orrinNetworkId) {}

    std::vector<ConnectionInformation> connections;
    // None of the constructors here sets it, so check it before use.
    std::optional<RoomInfo> room;
    int averageEloScore = 0;
    int currentPlayers = 0;
    bool isPublic = false;
    std::string matchName;
    int maxPlayers = DefaultMaxPlayers;
    std::uint16_t orrinHostNodeId = 0;
    std::uint64_t orrinNetworkId = InvalidNetworkId;
    RoomProperties PropertiesForLobby;
};

/// A participant. There is none without the room service's record of it.
struct PlayerInformation {
    // The only constructor besides copying, which is why MultiplayerAPI::Player returns an
    // optional when there may be nobody.
    explicit PlayerInformation(RoomPlayer photonPlayer) : photonPlayer(photonPlayer) {}

    RoomPlayer photonPlayer;
};
