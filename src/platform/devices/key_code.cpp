/*
 * Translates key codes to names and back through one table, indexed by code and built on first
 * use. Both directions read the same table, so a name returned by KeyName leads back to its code
 * as long as no two codes share it.
 */
#include "platform/devices/key_code.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

namespace {

using KeyNames = std::array<std::string, KeyCodeCount>;

KeyNames BuildKeyNames() {
    KeyNames names;
    // Names consecutive codes from the given key on, so each run must follow the order of the
    // enumeration without a gap.
    const auto list = [&](KeyCode key, std::initializer_list<const char*> run) {
        for (const char* name : run) {
            names[static_cast<int>(key)] = name;
            key = key + 1;
        }
    };
    // The number in the name starts at its own value, apart from the code: F1 with first 1 and
    // count 12 gives F1 to F12, Alpha0 with first 0 gives Alpha0 to Alpha9.
    const auto numbered = [&](KeyCode key, const std::string& prefix, int first, int count) {
        for (int i = 0; i < count; ++i) names[static_cast<int>(key + i)] = prefix + std::to_string(first + i);
    };

    list(KeyCode::None, {"None"});
    list(KeyCode::Backspace, {"Backspace", "Tab"});
    list(KeyCode::Return, {"Return"});
    list(KeyCode::Escape, {"Escape"});
    list(KeyCode::Space, {"Space"});
    list(KeyCode::Quote, {"Quote"});
    list(KeyCode::Comma, {"Comma", "Minus", "Period", "Slash"});
    list(KeyCode::Semicolon, {"Semicolon"});
    list(KeyCode::Equals, {"Equals"});
    list(KeyCode::LeftBracket, {"LeftBracket", "Backslash", "RightBracket"});
    list(KeyCode::BackQuote, {"BackQuote"});
    list(KeyCode::Delete,
         {"Delete", "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "Insert", "Home", "End", "PageUp", "PageDown",
          "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "CapsLock"});
    list(KeyCode::KeypadPeriod,
         {"KeypadPeriod", "KeypadDivide", "KeypadMultiply", "KeypadMinus", "KeypadPlus", "KeypadEnter"});
    for (char letter = 'A'; letter <= 'Z'; ++letter) names[static_cast<int>(KeyCode::A + (letter - 'A'))] = letter;
    numbered(KeyCode::Alpha0, "Alpha", 0, 10);
    numbered(KeyCode::F1, "F", 1, 12);
    numbered(KeyCode::Keypad0, "Keypad", 0, 10);
    numbered(KeyCode::Mouse0, "Mouse", 0, 7);
    // Joystick 0 goes without a number: its button 3 is "JoystickButton3", while that of joystick
    // 2 is "Joystick2Button3". The loop ends when a joystick's first code falls outside the table.
    for (int joystick = 0; static_cast<int>(JoystickButton(joystick, 0)) < KeyCodeCount; ++joystick) {
        const std::string number = joystick == 0 ? "" : std::to_string(joystick);
        numbered(JoystickButton(joystick, 0), "Joystick" + number + "Button", 0, ButtonsPerJoystick);
    }
    return names;
}

const KeyNames& Names() {
    static const KeyNames names = BuildKeyNames();
    return names;
}

}  // namespace

// Empty for a code without a name and for one past the table. The view stays valid, since the
// table lives in a static.
std::string_view KeyName(KeyCode key) {
    const int code = static_cast<int>(key);
    return code < KeyCodeCount ? std::string_view(Names()[code]) : std::string_view();
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    const auto found = std::find(Names().begin(), Names().end(), name);
    // Codes without a name hold an empty string, so an empty name would otherwise match the first
    // of them.
    if (name.empty() || found == Names().end()) return std::nullopt;
    return static_cast<KeyCode>(found - Names().begin());
}
