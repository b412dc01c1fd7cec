/*
 * Reads the controller package's players through each player's slot-to-action bindings and
 * publishes them under slot-based names. UpdateValue goes through both players, adds their axes,
 * then has ChkChangeButton report the buttons and settle a pending rebinding. Rebinding spans two
 * pieces of state, the request kept here and Keyvane::scanning, and both must be set for a press
 * to be taken. Names carry the slot and not the action, so a rebinding changes what a slot reads
 * while GetKey is asked for the same names.
 */
#include "input/tables/rewired_mgr.h"

#include <algorithm>
#include <utility>

#include "input/mapping/keyvane.h"
#include "input/tables/named_inputs.h"
#include "input/tables/slot_numbers.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/devices/devices.h"

namespace RewiredMgr {
namespace {

namespace Package = ControllerPackage;

// Continues after the button slots, so Up is 7 and Right is 10; DefaultButtonNo must list its
// actions in this same slot order.
enum DirectionSlot { UpSlot = MaxChkButtonNum, DownSlot, LeftSlot, RightSlot };

const std::vector<int> DefaultButtonNo{Package::Start, Package::South, Package::North,        Package::RightShoulder,
                                       Package::East,  Package::West,  Package::RightTrigger, Package::Up,
                                       Package::Down,  Package::Left,  Package::Right};
// Indexed by action, not by slot: action 6 has picture 11, action 4 has none. It has to stay in
// step with the numbering of the package's actions.
constexpr int ButtonNoToSpriteNo[Package::ActionCount] = {7,  6,  4,  5,  -1, -1, 11, 9, 13, 10,
                                                          -1, -1, -1, -1, 0,  1,  3,  2, 12, 8};

// A slot waiting for an action, the reverse of NumberedButtons, where a number waits for a slot.
struct Change {
    int playerIndex, slot;
};

NamedInputs inputs;
SlotNumbers FButtonNo("rewired_button_no", DefaultButtonNo, Package::ActionCount, 0);
std::optional<Change> change;
bool subscribed = false;

int IndexOfPlayer(int player) { return std::max(player, 1) - 1; }

float ReadSlot(int playerIndex, int slot) {
    // GetPlayer applies the swap but NumberOf does not, so bindings stay with the player when the
    // pads trade places.
    const auto player = GetPlayer(playerIndex);
    return player ? player->GetAxis(FButtonNo.NumberOf(playerIndex, slot)) : 0;
}

/// The direction buttons, or else the stick.
float ReadDirection(int playerIndex, int negativeSlot, int positiveSlot, Package::ActionId stick) {
    // With a full press read as 1, up alone gives 1 - 0 = 1 and the stick is not read; up and down
    // together cancel to 0, and the stick decides.
    const float buttons = ReadSlot(playerIndex, positiveSlot) - ReadSlot(playerIndex, negativeSlot);
    const auto player = GetPlayer(playerIndex);
    return buttons == 0 && player ? player->GetAxis(stick) : buttons;
}

void ApplyChange() {
    // Scanning that has ended cancels the request, so it has to be on by the first update after
    // ChangeButton.
    if (!Keyvane::scanning) return change.reset();
    const auto player = GetPlayer(change->playerIndex);
    // The lowest newly pressed action wins, and without a player the request stays pending.
    for (int action = 0; player && action < Package::ActionCount; ++action) {
        if (!player->GetButtonDown(action)) continue;
        FButtonNo.Assign(change->playerIndex, change->slot, action);
        change.reset();
        Keyvane::scanning = false;
        return;
    }
}

void OnControllerConnected(const PadInfo& pad) {
    OnControllersChanged.Raise();
    Log::Info("OnControllerConnected - {}", pad.name);
}

void OnControllerDisconnected(const PadInfo& pad) {
    OnControllersChanged.Raise();
    Log::Info("OnControllerDisconnected - {}", pad.name);
}

}  // namespace

void Init() {
    // Init can run again to reload the bindings without subscribing the handlers twice.
    if (!std::exchange(subscribed, true)) {
        Devices::OnPadConnected.Subscribe(OnControllerConnected);
        Devices::OnPadDisconnected.Subscribe(OnControllerDisconnected);
    }
    LoadButtonNo();
}

bool IsReady() { return Package::IsReady(); }

void DoUpdate() {
    inputs.Clear();
    UpdateValue();
}

void UpdateValue() {
    // DoUpdate has already cleared the inputs by here, so a step without the package reports
    // nothing; called directly, this leaves the previous inputs in place.
    if (!IsReady()) return;
    inputs.Clear();
    for (int index = 0; index < Package::PlayerCount; ++index) {
        inputs.AddAxis(index + 1, NamedInputs::CrossKind, NamedInputs::Vertical,
                       ReadDirection(index, DownSlot, UpSlot, Package::Vertical));
        inputs.AddAxis(index + 1, NamedInputs::CrossKind, NamedInputs::Horizontal,
                       ReadDirection(index, LeftSlot, RightSlot, Package::Horizontal));
        ChkChangeButton(index + 1);
    }
}

std::optional<Package::Player> GetPlayer(int playerIndex) {
    // With two players, index 0 becomes 1, and 1 becomes (1 + 1) % 2 = 0.
    return Package::GetPlayer(isExchanged ? (playerIndex + 1) % Package::PlayerCount : playerIndex);
}

std::string GetPlayerKeyString(int player) { return "P" + std::to_string(player); }

JoystickBrand GetPlayerJoystickBrand(int player) {
    const auto holder = GetPlayer(player - 1);
    if (!holder || holder->JoystickCount() == 0) return JoystickBrand::None;
    // A pad whose name lacks XInput counts as PS4, whatever its make.
    return Contains(holder->JoystickName(), "XInput") ? JoystickBrand::XboxOne : JoystickBrand::PS4;
}

bool GetKey(std::string_view name) { return inputs.IsHeld(name); }
float GetAxisRaw(std::string_view name) { return inputs.Axis(name).value_or(0); }
bool HasAxisRaw(std::string_view name) { return inputs.Axis(name).has_value(); }

void AddButtonState(int player, int slot, bool held) {
    if (held) inputs.AddButton(player, GetButtonStr(player, slot));
}

void AddAxisRawState(int player, int kind, int direction, float value) {
    inputs.AddAxis(player, kind, direction, value);
}

std::string GetButtonStr(int /*player*/, int slot) {
    return HasIndex(DefaultButtonNo, slot) ? NamedInputs::ButtonName(slot, slot) : "";
}
std::string GetButtonStr(int player, std::string_view name) { return GetButtonStr(player, NamedInputs::SlotOf(name)); }

int GetButtonNo(int playerIndex, int slot) { return FButtonNo.NumberOf(playerIndex, slot); }

int GetButtonNoSpriteNo(int playerIndex, int slot) {
    const int action = GetButtonNo(playerIndex, slot);
    return HasIndex(ButtonNoToSpriteNo, action) ? ButtonNoToSpriteNo[action] : -1;
}

std::string GetButtonNoStr(int player, int number) {
    const int slot = number < MaxButtonNum ? FButtonNo.SlotOf(player - 1, number) : -1;
    return slot < 0 ? "" : "Button" + std::to_string(slot);
}

void ChangeButton(int player, int slot) {
    if (HasIndex(DefaultButtonNo, slot)) change = Change{IndexOfPlayer(player), slot};
}
void SetInitChangeButton() { change.reset(); }
bool IsChangeButton() { return change.has_value(); }

void ChkChangeButton(int controller) {
    const int index = IndexOfPlayer(controller);
    // The direction slots are left out because they reach the inputs as axes. A value other than 0
    // counts as held, so a partial one does too.
    for (int slot = 0; slot < MaxChkButtonNum; ++slot) AddButtonState(controller, slot, ReadSlot(index, slot) != 0);
    if (change && change->playerIndex == index) ApplyChange();
}

void LoadButtonNo() { FButtonNo.Load(); }
void LoadButtonNo(int playerIndex) { FButtonNo.Load(playerIndex); }
void SaveButtonNo() { FButtonNo.SaveAll(); }
void SaveButtonNo(int playerIndex) { FButtonNo.Save(playerIndex); }
void SetButtonNoDefault(int playerIndex) { FButtonNo.SetDefault(playerIndex); }

}  // namespace RewiredMgr
