/// Which online services the game uses. Identifiers and keys belong to the deployment and are empty by default.
#pragma once

#include <string>
#include <vector>

#include "platform/base/enum.h"
#include "platform/base/fields.h"

KORDO_ENUM(NetworkService, Orrin, Photon, KordoOnline);
KORDO_ENUM(PhotonHostingService, PhotonServer, PhotonCloud, PlayFab);

KORDO_ENUM(ServerVariableType, Float, Integer, String, Boolean);
KORDO_ENUM(ServerVariableUpdateType, ELO, Set, Increment);
KORDO_ENUM(MatchMakingFilterType, Range, Equal, Different, HigherThen, LowerThen);

/// A player's variable, as a lobby would match by it or change it after a match. The room service uses none.
struct NetworkUserData {
    // The name identifies the variable; the four value fields below hold one alternative each, and
    // variableType tells which of them counts. With Integer that is intValue, and the other three
    // carry no meaning.
    std::string variableName;
    ServerVariableType variableType = ServerVariableType::Float;
    float floatValue = 0;
    int intValue = 0;
    std::string stringValue;
    bool boolValue = false;
    ServerVariableUpdateType variableUpdateType = ServerVariableUpdateType::ELO;
    MatchMakingFilterType matchMakingFilterType = MatchMakingFilterType::Range;
    bool kordoBoolean = true;
    KORDO_FIELDS(variableName, variableType, floatValue, intValue, stringValue, boolValue, variableUpdateType,
                 matchMakingFilterType, kordoBoolean)
};

struct LobbyOptions {
    std::string name;
    // The lists share one element type for two uses: the first holds what a lobby matches by, so
    // its filter type matters; the other two hold what changes for the winner and the loser after
    // a match, so their update type matters.
    std::vector<NetworkUserData> matchMakingUserData, winnerUserData, loserUserData;
    KORDO_FIELDS(name, matchMakingUserData, winnerUserData, loserUserData)
};

struct NetworkOptions {
    bool disconnectOnDesync = false;
    std::string titleId;
    std::string photonKey;
    int port = 1337;
    NetworkService networkService = NetworkService::Orrin;
    std::string authKey;
    // Starts with one default lobby, without a name or user data, rather than with an empty list.
    std::vector<LobbyOptions> lobbies{LobbyOptions()};
    PhotonHostingService photonHostingService = PhotonHostingService::PlayFab;
    std::string photonApplicationId;
    std::string AppID;
    // Separate from photonHostingService: by default that one names PlayFab while this is false,
    // so neither can be derived from the other.
    bool isUsePlayFab = false;
    std::string playFabTitleId;
    // Differs from the default `port`, 1337, so that discovery and the game do not compete for one
    // port.
    int lanDiscoveryPort = 1338;
    /// Seconds.
    float lanDiscoveryBroadcastInterval = 1;
    // Seconds, as is the timeout below.
    float lanDiscoverySearchInterval = 5;
    float lanDiscoverySearchTimeout = 120;

    KORDO_FIELDS(disconnectOnDesync, titleId, photonKey, port, networkService, authKey, lobbies, photonHostingService,
                 photonApplicationId, AppID, isUsePlayFab, playFabTitleId, lanDiscoveryPort,
                 lanDiscoveryBroadcastInterval, lanDiscoverySearchInterval, lanDiscoverySearchTimeout)
};
