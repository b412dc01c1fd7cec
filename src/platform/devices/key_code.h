/// Numbers and names of keys, mouse buttons and raw joystick buttons. The names are what stored
/// key maps hold, so they never change and contain neither "*" nor "#".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Printable keys have the code of their unshifted character on a US keyboard, by position.
enum class KeyCode : std::uint16_t {
    // clang-format off
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Quote = 39,
    Comma = 44, Minus, Period, Slash,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket, BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 128, DownArrow, LeftArrow, RightArrow, Insert, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, CapsLock,
    F1 = 160, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Keypad0 = 192, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
    JoystickButton0 = 330, Joystick1Button0 = 350,
    // clang-format on
};

inline constexpr int KeyCodeCount = 450;
inline constexpr int ButtonsPerJoystick = 20;

/// The code `steps` places further in a run such as the letters or the function keys.
constexpr KeyCode operator+(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

/// A raw button of joystick 1 to 5; joystick 0 stands for any of them.
constexpr KeyCode JoystickButton(int joystick, int button) {
    return KeyCode::JoystickButton0 + (joystick * ButtonsPerJoystick + button);
}

constexpr bool IsJoystickButton(KeyCode key) { return key >= KeyCode::JoystickButton0; }
/// The joystick that a button belongs to; 0 for any joystick and for every other key.
constexpr int JoystickOf(KeyCode key) {
    return IsJoystickButton(key)
               ? (static_cast<int>(key) - static_cast<int>(KeyCode::JoystickButton0)) / ButtonsPerJoystick
               : 0;
}
constexpr bool IsMouseButton(KeyCode key) { return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6; }

/// Empty for a code that no key has.
std::string_view KeyName(KeyCode key);
std::optional<KeyCode> KeyFromName(std::string_view name);
