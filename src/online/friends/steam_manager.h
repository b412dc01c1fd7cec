/// Owns the store's client: starts it if the deployment wants it, pumps it, and shuts it down.
#pragma once

#include "platform/content/asset.h"
#include "platform/scene/component.h"
#include "platform/store/store_client.h"

class Texture;

class SteamManager : public Component {
public:
    /// The achievement that is named after the newest version of the game.
    static constexpr const char* GAME_VERSION = "VERSION";

    /// Made on first use.
    static SteamManager& Instance();
    /// Whether the store's client runs.
    static bool Initialized() { return s_instance && s_instance->m_bInitialized; }
    static bool CheckVersionIsLatest();
    static Ref<Texture> GetUserAvatar() { return GetAvatarBySteamID(Store::LocalUser()); }
    static Ref<Texture> GetAvatarBySteamID(Store::UserId id);
    /// Our store's tickets end with the connection that they came by, so there is nothing to withdraw.
    static void CancelAuthTicket(unsigned /*ticket*/) {}

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static inline Handle<SteamManager> s_instance;

    bool m_bInitialized = false;
};
