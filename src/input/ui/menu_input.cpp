#include "input/ui/menu_input.h"

#include <fmt/core.h>

#include <map>

#include "core/config.h"
#include "core/players.h"
#include "input/input_table.h"
#include "input/kordo_controller.h"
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
/// What menus answer to before there are controllers and key maps.
const Labels FixedKeys = {{MenuInput::Confirm, "Enter"}, {MenuInput::Cancel, "Esc"}, {MenuInput::Start, "Enter"}};
const Labels FixedPadButtons = {{MenuInput::Confirm, "A"}, {MenuInput::Cancel, "B"},  {MenuInput::Start, "Start"},
                                {MenuInput::Button1, "A"}, {MenuInput::Button2, "Y"}, {MenuInput::Button3, "RB"},
                                {MenuInput::Button4, "B"}, {MenuInput::Button5, "X"}, {MenuInput::Button6, "RT"}};

std::string LabelIn(const Labels& labels, MenuInput input) {
    const auto found = labels.find(input);
    return found == labels.end() ? std::string() : std::string(found->second);
}

std::string BoundKey(const std::string& inputName) {
    constexpr std::pair<std::string_view, std::string_view> ShortNames[] = {
        {"UpArrow", "↑"},    {"DownArrow", "↓"}, {"LeftArrow", "←"}, {"RightArrow", "→"}, {"Alpha", ""},
        {"Return", "Enter"}, {"Escape", "Esc"},  {"Keypad", "Num "}, {"None", ""}};
    std::string key = Keyvane::IsKeyDefined(inputName) ? Keyvane::GetText(inputName) : "";
    for (const auto& [name, shortName] : ShortNames) key = ReplaceAll(key, name, shortName);
    return key;
}

std::string DirectionKeys(MenuInput input, int player) {
    const auto key = [player](std::string_view direction) { return BoundKey(fmt::format("P{}{}", player, direction)); };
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
    if (Arrows.contains(input)) return controller ? DirectionKeys(input, player) : LabelIn(Arrows, input);
    if (!controller) return LabelIn(FixedKeys, input);

    const InputReferences* reference = controller->GetInputReference(ButtonOf(input, player));
    return reference ? BoundKey(reference->inputButtonName) : "";
}

std::string PadLabel(MenuInput input, int player) {
    // By the controller package's action numbers.
    constexpr std::string_view ActionNames[ControllerPackage::ActionCount] = {
        "B", "Y", "A", "X", "", "", "LB", "RB", "Back", "Start", "", "", "LS", "RS", "↑", "↓", "→", "←", "LT", "RT"};
    if (Arrows.contains(input)) return LabelIn(Arrows, input);
    if (!DeviceControllerOf(player) || !RewiredMgr::IsUse()) return LabelIn(FixedPadButtons, input);

    const ButtonPress button = ButtonOf(input, player);
    const int slot =
        button == ButtonPress::Start ? 0 : static_cast<int>(button) - static_cast<int>(ButtonPress::Button1) + 1;
    const int action = slot < RewiredMgr::MaxChkButtonNum ? RewiredMgr::GetButtonNo(player - 1, slot) : -1;
    return HasIndex(ActionNames, action) ? std::string(ActionNames[action]) : "";
}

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

ButtonPress ButtonOf(MenuInput input, int player) {
    if (input == MenuInput::Confirm) return KordoScreenExtensions::GetConfirmButtonPress(player);
    if (input == MenuInput::Cancel) return KordoScreenExtensions::GetCancelButtonPress(player);
    if (input == MenuInput::Start) return ButtonPress::Start;
    if (input < MenuInput::Button1) return ButtonPress::None;
    return static_cast<ButtonPress>(static_cast<int>(ButtonPress::Button1) + static_cast<int>(input) -
                                    static_cast<int>(MenuInput::Button1));
}

InputDevice LastUsedDevice() {
    if (CurrentProfile() == Profile::Touch) return InputDevice::Touch;
    if (CurrentProfile() == Profile::Console) return InputDevice::Pad;
    static InputDevice last = InputDevice::Keyboard;
    last = DeviceInUse().value_or(last);
    return last;
}

std::string KeyLabel(MenuInput input, int player, InputDevice device) {
    if (input == MenuInput::Any) input = MenuInput::Confirm;
    if (device == InputDevice::Keyboard) return KeyboardLabel(input, player);
    return device == InputDevice::Pad ? PadLabel(input, player) : "";
}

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
