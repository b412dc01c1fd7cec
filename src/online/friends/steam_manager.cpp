/*
 * Runs the store's client for as long as one component lives: OnCreate starts it, OnFrame delivers
 * its callbacks and OnDestroy stops it, the last two only if the start succeeded.
 */
#include "online/friends/steam_manager.h"

#include <cstring>

#include "platform/base/application.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"

SteamManager& SteamManager::Instance() {
    return s_instance ? *s_instance : *SceneObject::Create("SteamManager")->Add<SteamManager>();
}

bool SteamManager::CheckVersionIsLatest() { return Store::AchievementName(GAME_VERSION) == Application::Version(); }

Ref<Texture> SteamManager::GetAvatarBySteamID(Store::UserId id) {
    const std::vector<std::uint8_t> bytes = Store::AvatarOf(id);
    Bitmap picture(Store::AvatarSize, Store::AvatarSize);
    std::memcpy(static_cast<void*>(picture.pixels.data()), bytes.data(), bytes.size());
    return Texture::FromBitmap(std::move(picture));
}

void SteamManager::OnCreate() {
    // A second component keeps m_bInitialized false, and so neither pumps the client nor shuts it
    // down.
    if (s_instance) return;
    s_instance = this;
    Object().KeepAcrossScenes();
    m_bInitialized = Store::Init();
}

void SteamManager::OnFrame() {
    if (m_bInitialized) Store::RunCallbacks();
}

void SteamManager::OnDestroy() {
    if (m_bInitialized) Store::Shutdown();
}
