/*
 * Reads both pads in the console profile and publishes them through one NumberedButtons.
 * UpdateInputState clears the inputs once, then handles each player in turn: fill held, add the
 * axes, publish. Outside that profile the handler returns at once, so the inputs stay empty unless
 * a caller adds states by hand. GetButtonStr goes from a slot to the button it produces,
 * GetButtonNoStr from a number back to its slot.
 */
#include "input/tables/switch_input.h"

#include "input/tables/numbered_buttons.h"
#include "platform/devices/devices.h"
#include "platform/devices/profile.h"

namespace SwitchInput {
namespace {

// Indexed by slot, so this order decides which pad button each slot reads; renumbering changes the
// produced number and leaves this table alone.
constexpr PadButton SlotButtons[MaxButtonNum] = {PadButton::Start,         PadButton::South, PadButton::North,
                                                 PadButton::RightShoulder, PadButton::East,  PadButton::West,
                                                 PadButton::RightTrigger};

NumberedButtons buttons("switch_button_no", MaxButtonNum);

}  // namespace

bool IsSwitch() { return CurrentProfile() == Profile::Console; }

void Init() {
    if (IsSwitch()) LoadButtonNo();
}

void UpdateInputState() {
    buttons.inputs.Clear();
    for (int player = 1; player <= SlotNumbers::PlayerCount; ++player) handleKeyControllerInput(player);
}

void handleKeyControllerInput(int controller) {
    if (!IsSwitch() || controller < 1 || controller > SlotNumbers::PlayerCount) return;
    const int pad = controller - 1;
    for (int slot = 0; slot < MaxButtonNum; ++slot) buttons.held[slot] = Devices::Step().Pad(pad, SlotButtons[slot]);
    const Vector2 direction = Devices::PadDirection(Devices::Step(), pad);
    buttons.AddAxis(controller, NamedInputs::CrossKind, NamedInputs::Horizontal, direction.x);
    buttons.AddAxis(controller, NamedInputs::CrossKind, NamedInputs::Vertical, direction.y);
    // Must come before the next player's read, because held is one buffer for both players and
    // would be overwritten.
    ChkChangeButton(controller);
}

bool GetKey(std::string_view name) { return buttons.inputs.IsHeld(name); }
float GetAxisRaw(std::string_view name) { return buttons.inputs.Axis(name).value_or(0); }
void AddButtonState(int player, int slot, bool held) { buttons.AddButton(player, slot, held); }
void AddAxisRawState(int player, int kind, int direction, float value) {
    buttons.AddAxis(player, kind, direction, value);
}

std::string GetButtonStr(int player, int slot) { return buttons.ButtonName(player, slot); }
std::string GetButtonStr(int player, std::string_view name) { return GetButtonStr(player, NamedInputs::SlotOf(name)); }

std::string GetButtonNoStr(int player, int number) {
    // If slots 1 and 4 have traded numbers, number 4 leads back to Button1.
    const int slot = buttons.numbers.SlotOf(player - 1, number);
    return slot < 0 ? "" : "Button" + std::to_string(slot);
}

ButtonPress MenuButton(int player, ButtonPress button) {
    if (!IsSwitch()) return button;
    // A player who gave number 4 to slot 1 reports Button4 for it, so a menu that wants Button1
    // has to ask for Button4. A name that does not lead to a ButtonPress falls back to the button
    // itself.
    return EnumFromName<ButtonPress>(GetButtonStr(player, Name(button))).value_or(button);
}

void ChangeButton(int player, int number) { buttons.RequestChange(player, number); }
void CancelChangeButton() { buttons.CancelChange(); }
bool IsChangeButton() { return buttons.IsChangePending(); }
void ChkChangeButton(int controller) { buttons.Publish(controller); }

void LoadButtonNo() { buttons.numbers.Load(); }
void LoadButtonNo(int playerIndex) { buttons.numbers.Load(playerIndex); }
void SaveButtonNo() { buttons.numbers.SaveAll(); }
void SaveButtonNo(int playerIndex) { buttons.numbers.Save(playerIndex); }
void SetButtonNoDefault(int playerIndex) { buttons.numbers.SetDefault(playerIndex); }

}  // namespace SwitchInput
