/*
 * Holds the default keyboard and joystick layouts and defines a player's inputs from them through
 * Keyvane. A layout lists its controls in the order of the input names, so the same index in both
 * belongs together. Define creates the button and direction inputs first and the axes over them
 * afterwards, because SetAxis refuses inputs that are not defined. DefaultKey reads the same
 * keyboard tables without touching the mapping layer.
 */
#include "input/mapping/joystick_default_data.h"

#include <fmt/core.h>

#include <array>

#include "input/mapping/keyvane.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"

namespace {

/// Without the player's prefix.
namespace DefaultInputName {
// The order here is the order of every layout below, so a name that is moved or inserted needs the
// same change in each of them. A layout with too few entries still compiles and is filled up with
// null or 0.
constexpr std::array Buttons{"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Start"};
constexpr std::array Directions{"Right", "Left", "Up", "Down"};
}  // namespace DefaultInputName

/// Both in the order of the names above.
template <class Control>
struct Layout {
    std::array<Control, DefaultInputName::Buttons.size()> buttons;
    std::array<const char*, DefaultInputName::Directions.size()> directions;
};
using KeyboardLayout = Layout<const char*>;
/// Raw button numbers, and raw axis numbers with a sign.
using JoystickLayout = Layout<int>;

namespace DefaultJoystickInputData {
constexpr KeyboardLayout DefaultP1Keyboard{{"T", "Y", "U", "G", "H", "J", "Q"}, {"D", "A", "W", "S"}};
constexpr KeyboardLayout DefaultP2Keyboard{{"Alpha8", "Alpha9", "Alpha0", "I", "O", "P", "Space"},
                                           {"RightArrow", "LeftArrow", "UpArrow", "DownArrow"}};

// For player 1 the first button entry makes "Joystick1Button2" the control of P1Button1, and the
// first direction makes "Joy1 Axis 6+" that of P1Right.
constexpr JoystickLayout Xbox{{2, 1, 4, 0, 3, 5, 7}, {"6+", "6-", "7+", "7-"}};
constexpr JoystickLayout PS4GameBoard{{0, 4, 3, 2, 1, 6, 9}, {"1+", "1-", "2-", "2+"}};
constexpr JoystickLayout Other{{0, 2, 4, 1, 3, 5, 9}, {"7+", "7-", "8+", "8-"}};
constexpr JoystickLayout BigGamepad{{0, 2, 4, 3, 1, 5, 7}, {"1+", "1-", "5-", "5+"}};
constexpr JoystickLayout PS3Gamepad{{2, 0, 4, 5, 3, 1, 11}, {"5+", "5-", "6+", "6-"}};
/// The "cross" directions: the left stick, on every pad that has one.
constexpr std::array Stick{"1+", "1-", "2-", "2+"};
}  // namespace DefaultJoystickInputData

const JoystickLayout* LayoutOf(JoystickBrand brand) {
    switch (brand) {
        case JoystickBrand::Xbox360:
        case JoystickBrand::XboxOne: return &DefaultJoystickInputData::Xbox;
        case JoystickBrand::PS4:
        case JoystickBrand::Other: return &DefaultJoystickInputData::Other;
        case JoystickBrand::PS4GameBoard: return &DefaultJoystickInputData::PS4GameBoard;
        case JoystickBrand::BigGamePad: return &DefaultJoystickInputData::BigGamepad;
        case JoystickBrand::PS3GamePad: return &DefaultJoystickInputData::PS3Gamepad;
        // Ends in the null result, which Define takes as "no joystick" and turns into "None"
        // bindings.
        case JoystickBrand::None: break;
    }
    return nullptr;
}

}  // namespace

std::string JoystickDefaultData::DefaultKey(int player, std::string_view input) {
    using namespace DefaultJoystickInputData;
    const KeyboardLayout& keyboard = player == 1 ? DefaultP1Keyboard : DefaultP2Keyboard;
    for (int i = 0; i < Count(DefaultInputName::Buttons); ++i) {
        if (DefaultInputName::Buttons[i] == input) return keyboard.buttons[i];
    }
    for (int i = 0; i < Count(DefaultInputName::Directions); ++i) {
        if (DefaultInputName::Directions[i] == input) return keyboard.directions[i];
    }
    return {};
}

void JoystickDefaultData::Define(int player, JoystickBrand brand, const InputOptions& options) {
    using namespace DefaultJoystickInputData;
    if (player != 1 && player != 2) return Log::Error("Something wrong");
    const KeyboardLayout& keyboard = player == 1 ? DefaultP1Keyboard : DefaultP2Keyboard;
    const JoystickLayout* joystick = LayoutOf(brand);
    // Without a stick, neither the Cross inputs nor the two Cross axes are defined for the player.
    const bool hasStick = joystick && brand != JoystickBrand::BigGamePad && brand != JoystickBrand::PS3GamePad;
    const std::string prefix = fmt::format("P{}", player);
    const auto direction = [player](const char* axis) { return fmt::format("Joy{} Axis {}", player, axis); };

    for (int i = 0; i < Count(DefaultInputName::Buttons); ++i) {
        const std::string button = joystick ? fmt::format("Joystick{}Button{}", player, joystick->buttons[i]) : "None";
        Keyvane::SetKey(prefix + DefaultInputName::Buttons[i], keyboard.buttons[i], button);
    }
    for (int i = 0; i < Count(DefaultInputName::Directions); ++i) {
        const char* name = DefaultInputName::Directions[i];
        Keyvane::SetKey(prefix + name, keyboard.directions[i], joystick ? direction(joystick->directions[i]) : "None");
        // The stick direction is the only binding given, so it lands in the primary slot and the
        // secondary one stays "None".
        if (hasStick) Keyvane::SetKey(prefix + "Cross" + name, direction(Stick[i]));
    }

    // SetKey skips names it knows, but SetAxis overwrites, so a repeated Define keeps the bindings
    // and still renews the axis settings from the options.
    const auto defineAxis = [&](const char* name, const char* negative, const char* positive) {
        Keyvane::SetAxis(prefix + name, prefix + negative, prefix + positive, options.KeyvaneSensitivity,
                         options.KeyvaneGravity, options.KeyvaneDeadZone);
    };
    defineAxis("KeyboardHorizontal", "Left", "Right");
    defineAxis("KeyboardVertical", "Down", "Up");
    // The Cross inputs were not created in this case, and SetAxis would only log errors for them.
    if (!hasStick) return;
    defineAxis("JoyStickCrossHorizontal", "CrossLeft", "CrossRight");
    defineAxis("JoyStickCrossVertical", "CrossDown", "CrossUp");
}
