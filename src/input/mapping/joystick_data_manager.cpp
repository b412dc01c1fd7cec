/*
 * Settles at launch which brand each player's default bindings are made for: that of the connected
 * joystick, else the one stored in the preferences. Init loads both stored names first;
 * SetUpPlayer then compares each with the scan, defines the inputs and stores a brand that has
 * changed.
 */
#include "input/mapping/joystick_data_manager.h"

#include <fmt/core.h>

#include <optional>

#include "core/config.h"
#include "foundation/player_prefs_mgr.h"
#include "input/mapping/joystick_default_data.h"
#include "input/mapping/keyvane.h"
#include "platform/base/log.h"

namespace {

constexpr JoystickBrand DefaultBrand = JoystickBrand::Xbox360;

std::string BrandKey(int player) { return fmt::format("P{}JoyStick", player); }

std::string StoredBrandName(int player) {
    return PlayerPrefsMgr::GetString(BrandKey(player), std::string(Name(DefaultBrand)));
}

}  // namespace

std::string PlayerJoystickSaveStatus::SaveJson() const {
    return fmt::format(R"({{"m_player":{},"m_saveStatus":{},"m_lastTimeBrand":{}}})", static_cast<int>(m_player),
                       static_cast<int>(m_saveStatus), static_cast<int>(m_lastTimeBrand));
}

JoystickDataManager& JoystickDataManager::Instatnce() {
    static JoystickDataManager instance;
    return instance;
}

void JoystickDataManager::Init() {
    Keyvane::Init();
    LoadJoyStickInfo();
    resetP1 = SetUpPlayer(1, p1JoyStickName);
    resetP2 = SetUpPlayer(2, p2JoyStickName);
}

bool JoystickDataManager::SetUpPlayer(int player, const std::string& storedName) {
    const JoystickBrand scanned = ScanningJoystick::Instatnce().GetPlayerJoystickBrand(player);
    const bool connected = scanned != JoystickBrand::None;
    const std::optional<JoystickBrand> stored = EnumFromName<JoystickBrand>(storedName);
    if (!connected && !stored) Log::Error("Joystick Default data loading error");
    // With nothing connected, a stored name that matches no brand falls back to DefaultBrand, so
    // Define is called either way.
    JoystickDefaultData::Define(player, connected ? scanned : stored.value_or(DefaultBrand),
                                Kordo::config->inputOptions);
    // An absent joystick leaves the stored brand alone. With "Xbox360" stored and a PS4 scanned,
    // "PS4" is written and the result is true; at the next launch the names agree and it is false.
    if (!connected || Name(scanned) == storedName) return false;
    SaveJoyStickInfo(player, std::string(Name(scanned)));
    return true;
}

void JoystickDataManager::LoadJoyStickInfo() {
    p1JoyStickName = StoredBrandName(1);
    p2JoyStickName = StoredBrandName(2);
}

void JoystickDataManager::SaveJoyStickInfo(int player, const std::string& content) {
    PlayerPrefsMgr::SetString(BrandKey(player), content);
}
