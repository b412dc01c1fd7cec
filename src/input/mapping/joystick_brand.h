/// Tells the makes of the two players' joysticks apart by their names.
#pragma once

#include <array>
#include <string_view>

#include "platform/base/enum.h"

KORDO_ENUM(JoystickBrand, Xbox360, XboxOne, PS4, PS4GameBoard, Other, BigGamePad, PS3GamePad, None);

struct ScanningData {
    /// 1 or 2.
    int m_player = 0;
    JoystickBrand m_joyStickBrand = JoystickBrand::None;
};

class ScanningJoystick {
public:
    static constexpr int MaxPlayer = 2;

    static ScanningJoystick& Instatnce();
    static JoystickBrand Classify(std::string_view joystickName);

    /// Classifies the joysticks that are connected now.
    void Init();
    ScanningData getScanningData(int player) const;
    JoystickBrand GetPlayerJoystickBrand(int player) const { return getScanningData(player).m_joyStickBrand; }
    /// How many joysticks were looked at.
    int getNowJoyStickInputs() const { return OnControledJoyStickInputs; }

private:
    std::array<ScanningData, MaxPlayer> scanningDatas{{{1, JoystickBrand::None}, {2, JoystickBrand::None}}};
    int OnControledJoyStickInputs = 0;
};
