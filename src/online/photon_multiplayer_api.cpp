#include "online/photon_multiplayer_api.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

void PhotonMultiplayerAPI::Initialize(const std::optional<std::string>& uuid, const std::string& playFabTitleID) {
    if (!uuid) return RaiseOnInitializationError();
    Log::Info("Photon Initialize");
    _uuid = *uuid;
    if (!_playFabConnector) {
        _playFabConnector = std::make_shared<PlayFabConnector>();
        _playFabConnector->Init(playFabTitleID);
    }
    if (_photonConnector) return;
    _photonConnector = Object().GetOrAdd<PhotonConnector>();
    RelayEvents(*_photonConnector);
    _photonConnector->PlayFabConnector = _playFabConnector;
}

void PhotonMultiplayerAPI::RelayEvents(PhotonConnector& connector) {
    connector.OnInitializeError.Subscribe(this, &MultiplayerAPI::RaiseOnInitializationError);
    connector.OnInitializeSuccessful.Subscribe(this, &MultiplayerAPI::RaiseOnInitializationSuccessful);
    connector.OnMessageReceived.Subscribe(this, &MultiplayerAPI::RaiseOnMessageReceived);
    connector.OnDisconnection.Subscribe(this, &MultiplayerAPI::RaiseOnDisconnection);
    connector.OnJoined.Subscribe(this, &MultiplayerAPI::RaiseOnJoined);
    connector.OnJoinError.Subscribe(this, &MultiplayerAPI::RaiseOnJoinError);
    connector.OnMatchesDiscovered.Subscribe(this, &MultiplayerAPI::RaiseOnMatchesDiscovered);
    connector.OnMatchDiscoveryError.Subscribe(this, &MultiplayerAPI::RaiseOnMatchDiscoveryError);
    connector.OnMatchCreated.Subscribe(this, &MultiplayerAPI::RaiseOnMatchCreated);
    connector.OnMatchCreationError.Subscribe(this, &MultiplayerAPI::RaiseOnMatchCreationError);
    connector.OnMatchDestroyed.Subscribe(this, &MultiplayerAPI::RaiseOnMatchDestroyed);
    connector.OnPlayerConnectedToMatch.Subscribe(this, &MultiplayerAPI::RaiseOnPlayerConnectedToMatch);
    connector.OnPlayerDisconnectedFromMatch.Subscribe(this, &MultiplayerAPI::RaiseOnPlayerDisconnectedFromMatch);
}

bool PhotonMultiplayerAPI::SendNetworkMessageTo(std::span<const int> actors, const Bytes& bytes) {
    bool wasSent = false;
    for (const int actor : actors) wasSent |= _photonConnector->SendNetworkMessage(actor, bytes);
    return wasSent;
}
