/// Remembers each player's make of joystick and defines the players' inputs with the default bindings for it.
#pragma once

#include <array>
#include <string>

#include "input/mapping/joystick_brand.h"

KORDO_ENUM(SaveStatus, Default, Custom);
KORDO_ENUM(PlayerTag, Player1, Player2);

struct PlayerJoystickSaveStatus {
    PlayerTag m_player = PlayerTag::Player1;
    SaveStatus m_saveStatus = SaveStatus::Default;
    JoystickBrand m_lastTimeBrand = JoystickBrand::Xbox360;

    std::string SaveJson() const;
};

class JoystickDataManager {
public:
    static JoystickDataManager& Instatnce();

    std::array<PlayerJoystickSaveStatus, 2> playerSaveStatus{{{PlayerTag::Player1}, {PlayerTag::Player2}}};
    /// The stored names of the two brands.
    std::string p1JoyStickName, p2JoyStickName;
    /// The player's brand differs from the last launch's, so that the stored bindings no longer fit.
    bool resetP1 = false, resetP2 = false;

    /// Call after `ScanningJoystick::Init`.
    void Init();
    void LoadJoyStickInfo();
    void SaveJoyStickInfo(int player, const std::string& content);

private:
    /// True when the player's brand has changed.
    bool SetUpPlayer(int player, const std::string& storedName);
};
