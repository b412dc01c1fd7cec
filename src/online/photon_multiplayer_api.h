/// The online interface over the room service.
#pragma once

#include "netcode/multiplayer_api.h"
#include "online/photon_connector.h"
#include "platform/scene/scene_object.h"

class PhotonMultiplayerAPI : public NullMultiplayerAPI {
public:
    /// Null before Initialize.
    PhotonConnector* photonConnector() const { return _photonConnector; }

    void Initialize(const std::optional<std::string>& uuid) override { Initialize(uuid, ""); }
    void Initialize(const std::optional<std::string>& uuid, const std::string& /*playFabTitleID*/) {
        if (uuid) _photonConnector = Object().GetOrAdd<PhotonConnector>();
        MultiplayerAPI::Initialize(uuid);
    }

private:
    Handle<PhotonConnector> _photonConnector;
};
