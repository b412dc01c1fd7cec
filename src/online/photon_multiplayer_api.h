/// The online interface over the room service: it forwards to a connector and raises that connector's events.
#pragma once

#include "netcode/multiplayer_api.h"
#include "online/photon_connector.h"

class PhotonMultiplayerAPI : public MultiplayerAPI {
public:
    /// Null before Initialize, which comes before every other call.
    PhotonConnector* photonConnector() const { return _photonConnector; }

    void Initialize(const std::optional<std::string>& uuid) override { Initialize(uuid, ""); }
    void Initialize(const std::optional<std::string>& uuid, const std::string& playFabTitleID);

    int Connections() const override { return _photonConnector->Connections(); }
    std::optional<PlayerInformation> Player() const override { return _photonConnector->Player(); }
    float SendRate() const override { return _photonConnector->SendRate(); }
    void SetSendRate(float rate) override { _photonConnector->SetSendRate(rate); }
    void DisconnectFromMatch() override { _photonConnector->DisconnectFromMatch(); }
    void JoinMatch(const MatchInformation& match, const std::string& password) override {
        _photonConnector->JoinMatch(match, password);
    }
    void JoinRandomMatch() override { _photonConnector->JoinRandomMatch(); }
    void StartSearchingMatches(int startPage, int pageSize, const std::string& filter) override {
        _photonConnector->StartSearchingMatches(startPage, pageSize, filter);
    }
    void StopSearchingMatches() override { _photonConnector->StopSearchingMatches(); }
    NetworkState GetConnectionState() const override {
        return _photonConnector ? _photonConnector->GetConnectionState() : NetworkState::Disconnected;
    }
    int GetLastPing() const override { return _photonConnector->GetLastPing(); }
    void CreateMatch(const MatchCreationRequest& request) override { _photonConnector->CreateMatch(request); }
    void DestroyMatch() override { _photonConnector->DestroyMatch(); }
    bool SendNetworkMessage(const Bytes& bytes) override { return _photonConnector->SendNetworkMessage(bytes); }
    bool SendNetworkMessageTo(std::span<const int> actors, const Bytes& bytes) override;
    int SendID() const override { return _photonConnector->SendID; }

private:
    void RelayEvents(PhotonConnector& connector);

    Handle<PhotonConnector> _photonConnector;
    std::shared_ptr<PlayFabConnector> _playFabConnector;
};
