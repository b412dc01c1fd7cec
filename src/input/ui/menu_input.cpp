/*
 * Finds the key or pad button to show for a menu input, remembers which kind of device was pressed
 * last, and picks out the presses that are new between two input tables. `KeyLabel` branches by
 * device: keyboard labels go through the key map and `KeyCapText`, pad labels through the button
 * numbers of `RewiredMgr`. A player without a controller gets player 1's keys and the fixed pad
 * labels. An empty label means that there is nothing to show.
 */
#include "input/ui/menu_input.h"

#include <fmt/core.h>

#include <cctype>
#include <map>

#include "core/config.h"
#include "core/players.h"
#include "input/input_table.h"
#include "input/kordo_controller.h"
#include "input/mapping/joystick_default_data.h"
#include "input/mapping/keyvane.h"
#include "input/player_controllers.h"
#include "input/tables/rewired_mgr.h"
#include "input/ui/kordo_screen_extensions.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/devices/devices.h"
#include "platform/devices/profile.h"

namespace {

using Labels = std::map<MenuInput, std::string_view>;

/// The arrow keys and the direction pad.
const Labels Arrows = {{MenuInput::Up, "↑"},     {MenuInput::Down, "↓"},        {MenuInput::Left, "←"},
                       {MenuInput::Right, "→"},  {MenuInput::Horizontal, "←→"}, {MenuInput::Vertical, "↑↓"},
                       {MenuInput::Move, "↑←↓→"}};
// Shown while the player has no controller or `RewiredMgr` is not in use. Confirm shares "A" with
// Button1 and cancel "B" with Button4, the same pairs as in `FixedInputName`. Button7 has no
// entry, so its label is empty.
const Labels FixedPadButtons = {{MenuInput::Confirm, "A"}, {MenuInput::Cancel, "B"},  {MenuInput::Start, "Start"},
                                {MenuInput::Button1, "A"}, {MenuInput::Button2, "Y"}, {MenuInput::Button3, "RB"},
                                {MenuInput::Button4, "B"}, {MenuInput::Button5, "X"}, {MenuInput::Button6, "RT"}};

std::string LabelIn(const Labels& labels, MenuInput input) {
    const auto found = labels.find(input);
    return found == labels.end() ? std::string() : std::string(found->second);
}

/// The keys whose caps do not read as their names. Printable keys are named by their character.
const std::map<KeyCode, std::string_view> CapNames = {{KeyCode::None, ""},
                                                      {KeyCode::Return, "Enter"},
                                                      {KeyCode::Escape, "Esc"},
                                                      {KeyCode::Delete, "Del"},
                                                      {KeyCode::Insert, "Ins"},
                                                      {KeyCode::PageUp, "PgUp"},
                                                      {KeyCode::PageDown, "PgDn"},
                                                      {KeyCode::UpArrow, "↑"},
                                                      {KeyCode::DownArrow, "↓"},
                                                      {KeyCode::LeftArrow, "←"},
                                                      {KeyCode::RightArrow, "→"},
                                                      {KeyCode::LeftShift, "L Shift"},
                                                      {KeyCode::RightShift, "R Shift"},
                                                      {KeyCode::LeftControl, "L Ctrl"},
                                                      {KeyCode::RightControl, "R Ctrl"},
                                                      {KeyCode::LeftAlt, "L Alt"},
                                                      {KeyCode::RightAlt, "R Alt"},
                                                      {KeyCode::CapsLock, "Caps"},
                                                      {KeyCode::KeypadPeriod, "Num ."},
                                                      {KeyCode::KeypadDivide, "Num /"},
                                                      {KeyCode::KeypadMultiply, "Num *"},
                                                      {KeyCode::KeypadMinus, "Num -"},
                                                      {KeyCode::KeypadPlus, "Num +"},
                                                      {KeyCode::KeypadEnter, "Num Enter"}};

// Goes from the table of caps to the printable characters and then to the keypad digits. A name
// that is no key, or a key that none of these covers, comes back unchanged.
std::string CapOfKey(std::string_view name) {
    const std::optional<KeyCode> key = KeyFromName(name);
    if (!key) return std::string(name);
    if (const auto found = CapNames.find(*key); found != CapNames.end()) return std::string(found->second);
    const int code = static_cast<int>(*key);
    constexpr int FirstPrintable = '!', LastPrintable = '~';
    if (code >= FirstPrintable && code <= LastPrintable) {
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(code))));
    }
    // The distance from `Keypad0` is the digit itself: 3 places on reads "Num 3".
    const int keypad = code - static_cast<int>(KeyCode::Keypad0);
    constexpr int Digits = 10;
    if (keypad >= 0 && keypad < Digits) return fmt::format("Num {}", keypad);
    return std::string(name);
}

/// Player 0 has player 1's keys, by default where the key map does not know them yet.
std::string BindingOf(int player, std::string_view input) {
    // Players 0 and 1 both look up "P1Up" for "Up". They differ only if the key map lacks that
    // name: player 0 then gets the default key, player 1 an empty string.
    const std::string name = fmt::format("P{}{}", std::max(player, 1), input);
    if (Keyvane::IsKeyDefined(name)) return Keyvane::GetText(name);
    return player == 0 ? JoystickDefaultData::DefaultKey(1, input) : "";
}

/// The fixed keys' buttons, which do not wait for the configuration.
std::string_view FixedInputName(MenuInput input) {
    switch (input) {
        case MenuInput::Confirm: return Name(ButtonPress::Button1);
        case MenuInput::Cancel: return Name(ButtonPress::Button4);
        case MenuInput::Up:
        case MenuInput::Down:
        case MenuInput::Left:
        case MenuInput::Right: return Name(input);
        // The combined directions and `Any` have no button. Their empty name tells the callers
        // that there is no binding to look up.
        default: return ButtonOf(input, 1) == ButtonPress::None ? "" : Name(ButtonOf(input, 1));
    }
}

// A single direction is looked up by its own name. `Move` keeps the order of its pad label, so W,
// A, S and D for up, left, down and right read "W A S D".
std::string DirectionKeys(MenuInput input, int player) {
    const auto key = [player](std::string_view direction) { return KeyCapText(BindingOf(player, direction)); };
    switch (input) {
        case MenuInput::Horizontal: return Join({key("Left"), key("Right")}, " ");
        case MenuInput::Vertical: return Join({key("Up"), key("Down")}, " ");
        case MenuInput::Move: return Join({key("Up"), key("Left"), key("Down"), key("Right")}, " ");
        default: return key(Name(input));
    }
}

/// Not the side's controller: online this machine plays with player 1's keys, whichever side it is on.
const KordoController* DeviceControllerOf(int player) {
    return player == 1 ? Kordo::p1Controller.Get() : player == 2 ? Kordo::p2Controller.Get() : nullptr;
}

std::string KeyboardLabel(MenuInput input, int player) {
    const KordoController* controller = DeviceControllerOf(player);
    // `ButtonOf` gives `None` for directions, so they must be settled before the lookup by button
    // below. Without a controller, player 0 brings in the default keys.
    if (Arrows.contains(input)) return DirectionKeys(input, controller ? player : 0);
    if (!controller) return FixedInputName(input).empty() ? "" : KeyCapText(BindingOf(0, FixedInputName(input)));

    const InputReferences* reference = controller->GetInputReference(ButtonOf(input, player));
    return reference && Keyvane::IsKeyDefined(reference->inputButtonName)
               ? KeyCapText(Keyvane::GetText(reference->inputButtonName))
               : "";
}

std::string PadLabel(MenuInput input, int player) {
    // By the controller package's action numbers.
    constexpr std::string_view ActionNames[ControllerPackage::ActionCount] = {
        "B", "Y", "A", "X", "", "", "LB", "RB", "Back", "Start", "", "", "LS", "RS", "↑", "↓", "→", "←", "LT", "RT"};
    if (Arrows.contains(input)) return LabelIn(Arrows, input);
    if (!DeviceControllerOf(player) || !RewiredMgr::IsUse()) return LabelIn(FixedPadButtons, input);

    const ButtonPress button = ButtonOf(input, player);
    // Start has slot 0 and the numbered buttons follow from 1, so Button4 asks for slot 4. Players
    // count from 0 in `GetButtonNo`, and only players 1 and 2 get past the controller test above.
    const int slot =
        button == ButtonPress::Start ? 0 : static_cast<int>(button) - static_cast<int>(ButtonPress::Button1) + 1;
    // A slot past the limit becomes -1, which is no index into the names and so ends as an empty
    // label.
    const int action = slot < RewiredMgr::MaxChkButtonNum ? RewiredMgr::GetButtonNo(player - 1, slot) : -1;
    return HasIndex(ActionNames, action) ? std::string(ActionNames[action]) : "";
}

// The order settles ties: touch wins over a pad, and a pad over the keyboard. No value means that
// nothing is in use, and `LastUsedDevice` then keeps its earlier answer.
std::optional<InputDevice> DeviceInUse() {
    const Devices::DeviceState& devices = Devices::Frame();
    if (!Devices::Touches().empty()) return InputDevice::Touch;
    for (int slot = 0; slot < MaxPads; ++slot) {
        if (!Devices::ConnectedPad(slot)) continue;
        if (Devices::PadDirection(devices, slot) != Vector2(0)) return InputDevice::Pad;
        for (int button = 0; button < PadButtonCount; ++button) {
            if (devices.Pad(slot, static_cast<PadButton>(button))) return InputDevice::Pad;
        }
    }
    if (devices.AnyKeyDown()) return InputDevice::Keyboard;
    return std::nullopt;
}

}  // namespace

KeyCode FixedKey(MenuInput input) {
    const std::string_view name = FixedInputName(input);
    if (name.empty()) return KeyCode::None;
    // Of a key with a modifier, the key alone.
    const std::string binding = BindingOf(0, name);
    // "LeftShift + T" is cut after its last space, which leaves "T". A text that names no key ends
    // as `None`.
    const std::size_t joint = binding.rfind(' ');
    return KeyFromName(joint == std::string::npos ? binding : binding.substr(joint + 1)).value_or(KeyCode::None);
}

std::string KeyCapText(std::string_view binding) {
    constexpr std::string_view Joint = " + ";
    std::string text;
    // In "LeftShift + T" the first part ends at 9 and the next starts at 9 + 3 = 12. No further
    // joint is found there, so the end becomes the size, 13, and the start moves to 16, which ends
    // the loop.
    for (std::size_t start = 0; start <= binding.size();) {
        const std::size_t end = std::min(binding.find(Joint, start), binding.size());
        if (start > 0) text += Joint;
        text += CapOfKey(binding.substr(start, end - start));
        start = end + Joint.size();
    }
    return text;
}

ButtonPress ButtonOf(MenuInput input, int player) {
    if (input == MenuInput::Confirm) return KordoScreenExtensions::GetConfirmButtonPress(player);
    if (input == MenuInput::Cancel) return KordoScreenExtensions::GetCancelButtonPress(player);
    if (input == MenuInput::Start) return ButtonPress::Start;
    // Relies on the order of `MenuInput`: what is left before `Button1` is a direction or `Any`.
    // From `Button1` on, both enums must list their buttons in the same order without gaps, since
    // only the distance is carried over: Button3 lies 2 past Button1.
    if (input < MenuInput::Button1) return ButtonPress::None;
    return static_cast<ButtonPress>(static_cast<int>(ButtonPress::Button1) + static_cast<int>(input) -
                                    static_cast<int>(MenuInput::Button1));
}

InputDevice LastUsedDevice() {
    if (CurrentProfile() == Profile::Touch) return InputDevice::Touch;
    if (CurrentProfile() == Profile::Console) return InputDevice::Pad;
    // Kept between calls, so that labels do not change while nothing is pressed. The touch and
    // console profiles return above and never read the devices.
    static InputDevice last = InputDevice::Keyboard;
    last = DeviceInUse().value_or(last);
    return last;
}

std::string KeyLabel(MenuInput input, int player, InputDevice device) {
    // `Any` has no button and would end in an empty label, so it borrows confirm's.
    if (input == MenuInput::Any) input = MenuInput::Confirm;
    if (device == InputDevice::Keyboard) return KeyboardLabel(input, player);
    return device == InputDevice::Pad ? PadLabel(input, player) : "";
}

// A button already down in `previous` is not new. `ShownPresses::HoldBack` builds on this by
// copying held buttons into the previous table, so it must run first for them to be passed over.
std::vector<ButtonPress> NewPresses(const InputTable& previous, const InputTable& current) {
    std::vector<ButtonPress> presses;
    for (const auto& [reference, events] : current) {
        if (reference->IsAxis() || !events.button || previous.Get(reference).button) continue;
        presses.push_back(reference->engineRelatedButton);
    }
    return presses;
}

bool WentDown(ButtonPress button, const InputTable& previous, const InputTable& current) {
    return HasItem(NewPresses(previous, current), button);
}
