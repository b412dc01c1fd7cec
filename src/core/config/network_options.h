/// Which online services the game uses. Identifiers and keys belong to the deployment and are empty by default.
#pragma once

#include <string>
#include <vector>

#include "platform/base/enum.h"
#include "platform/base/fields.h"

KORDO_ENUM(NetworkService, Orrin, Photon, KordoOnline);
KORDO_ENUM(PhotonHostingService, PhotonServer, PhotonCloud, PlayFab);

struct LobbyOptions {
    std::string name;
    KORDO_FIELDS(name)
};

struct NetworkOptions {
    bool disconnectOnDesync = false;
    std::string titleId;
    std::string photonKey;
    int port = 1337;
    NetworkService networkService = NetworkService::Orrin;
    std::string authKey;
    std::vector<LobbyOptions> lobbies{LobbyOptions()};
    PhotonHostingService photonHostingService = PhotonHostingService::PlayFab;
    std::string photonApplicationId;
    std::string AppID;
    bool isUsePlayFab = false;
    std::string playFabTitleId;
    int lanDiscoveryPort = 1338;
    /// Seconds.
    float lanDiscoveryBroadcastInterval = 1;
    float lanDiscoverySearchInterval = 5;
    float lanDiscoverySearchTimeout = 120;

    KORDO_FIELDS(disconnectOnDesync, titleId, photonKey, port, networkService, authKey, lobbies, photonHostingService,
                 photonApplicationId, AppID, isUsePlayFab, playFabTitleId, lanDiscoveryPort,
                 lanDiscoveryBroadcastInterval, lanDiscoverySearchInterval, lanDiscoverySearchTimeout)
};
