/*
 * Turns the joystick names reported by the devices into brands and keeps one result per player.
 * The first name in the device list belongs to player 1 and the second to player 2. Init takes a
 * snapshot that the getters read, so a joystick connected later shows up only after another Init,
 * and before the first one both players read as None.
 */
#include "input/mapping/joystick_brand.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/devices/raw_joystick.h"

namespace {

/// The first that a name contains decides.
constexpr std::pair<std::string_view, JoystickBrand> JoystickBrandNames[] = {
    {"xboxone", JoystickBrand::XboxOne},        {"xbox360", JoystickBrand::Xbox360},
    {"usbgamepad", JoystickBrand::BigGamePad},  {"ps3pcgamepad", JoystickBrand::PS3GamePad},
    {"gameboard", JoystickBrand::PS4GameBoard}, {"wireless", JoystickBrand::PS4},
};
constexpr int UnknownPlayer = 999;

}  // namespace

ScanningJoystick& ScanningJoystick::Instatnce() {
    static ScanningJoystick instance;
    return instance;
}

JoystickBrand ScanningJoystick::Classify(std::string_view joystickName) {
    if (joystickName.empty()) return JoystickBrand::None;
    std::string reduced = ToLower(joystickName);
    // Only letters and digits stay, so "Xbox 360 Pad" becomes "xbox360pad" and matches "xbox360".
    // The unsigned parameter matters because isalnum is undefined for negative values.
    std::erase_if(reduced, [](unsigned char c) { return !std::isalnum(c); });
    for (const auto& [piece, brand] : JoystickBrandNames) {
        if (Contains(reduced, piece)) return brand;
    }
    return JoystickBrand::Other;
}

void ScanningJoystick::Init() {
    const std::vector<std::string> names = Devices::JoystickNames();
    OnControledJoyStickInputs = std::min(MaxPlayer, Count(names));
    for (int i = 0; i < MaxPlayer; ++i) {
        const JoystickBrand brand = HasIndex(names, i) ? Classify(names[i]) : JoystickBrand::None;
        scanningDatas[i] = {i + 1, brand};
        if (brand != JoystickBrand::None) Log::Info("Joystick {}: {}", i + 1, Name(brand));
    }
}

ScanningData ScanningJoystick::getScanningData(int player) const {
    if (HasIndex(scanningDatas, player - 1)) return scanningDatas[player - 1];
    Log::Info("Out of Array range");
    return {UnknownPlayer, JoystickBrand::Other};
}
