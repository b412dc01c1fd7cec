/*
 * Builds the connection and match records, filling in the configured port wherever the caller or
 * the matchmaking service gives none, and holds the base step of initialisation.
 */
#include "netcode/multiplayer_api.h"

#include "core/config.h"

namespace {

// Looked up anew on each call, so a later change of the configuration reaches records built after
// it. Before the configuration is loaded, the default of NetworkOptions applies.
int ConfiguredPort() { return Kordo::config ? Kordo::config->networkOptions.port : NetworkOptions().port; }

}  // namespace

// Inside the brackets each name means the parameter, not the field that it hides.
ConnectionInformation::ConnectionInformation(std::string privateAddress, std::string publicAddress, int port,
                                             std::uint16_t node)
    : port(port),
      publicAddress(std::move(publicAddress)),
      privateAddress(std::move(privateAddress)),
      orrinNodeId(node) {}

MatchCreationRequest::MatchCreationRequest(std::string matchName, int maxPlayers, bool publicMatch,
                                           std::string password)
    : MatchCreationRequest(ConfiguredPort(), std::move(matchName), maxPlayers, publicMatch, std::move(password)) {}

MatchCreationRequest::MatchCreationRequest(int port, std::string matchName, int maxPlayers, bool publicMatch,
                                           std::string password)
    : matchName(std::move(matchName)),
      maxPlayers(maxPlayers),
      password(std::move(password)),
      port(port),
      publicMatch(publicMatch) {}

MatchInformation::MatchInformation(const std::string& address) : MatchInformation(address, ConfiguredPort()) {}

MatchInformation::MatchInformation(const MatchSnapshot& snapshot)
    : averageEloScore(snapshot.averageEloScore),
      currentPlayers(snapshot.currentSize),
      isPublic(!snapshot.isPrivate),
      matchName(snapshot.name),
      maxPlayers(snapshot.maxSize),
      orrinHostNodeId(snapshot.nodeId),
      orrinNetworkId(snapshot.networkId) {
    // Every entry gets the same port: two direct connections become two entries in the same order,
    // differing only in addresses and node.
    for (const MatchSnapshot::DirectConnection& direct : snapshot.directConnections) {
        connections.emplace_back(direct.privateAddress, direct.publicAddress, ConfiguredPort(), direct.nodeId);
    }
}

// Without an id, the error event is raised and _uuid keeps its earlier value. With one, it is
// stored before the success event, so that listeners already find it.
void MultiplayerAPI::Initialize(const std::optional<std::string>& uuid) {
    if (!uuid) return RaiseOnInitializationError();
    _uuid = *uuid;
    RaiseOnInitializationSuccessful();
}
