/*
 * Samples the virtual on-screen controls on each update and publishes them as player 1's inputs
 * through one NumberedButtons. UpdateInputState drops the last step's names,
 * handleKeyControllerInput fills the held slots and axes, and ChkChangeButton turns the slots into
 * names and settles a pending renumbering. GetKey and GetAxisRaw then answer from that result.
 * Until Init loads the stored numbers, each slot produces its own number.
 */
#include "input/tables/c_mobile_input.h"

#include "core/fighter_status.h"
#include "core/online_status.h"
#include "input/player_controllers.h"
#include "input/tables/numbered_buttons.h"
#include "platform/devices/devices.h"
#include "platform/devices/profile.h"

namespace CMobileInput {
namespace {

// The order is the slot number: Pause must stay 0, the slot that is named Start, and Button1 to
// Button5 must equal 1 to 5 because the reading loop builds the control names from them.
enum Slot { Pause, Button1, Button2, Button3, Button4, Button5, DashBack, DashForward };

NumberedButtons buttons("arcade_button_no", MaxButtonNum);

/// The player whose fighter the screen's controls move.
int TouchedPlayer() { return Kordo::Online().isConnected() && Kordo::GetLocalPlayer() == 2 ? 2 : 1; }

// The two controls trade roles with the fighter's facing: when it faces left, DForward holds the
// DashBack slot and DBack the DashForward slot.
void ReadDashButtons() {
    const std::optional<bool> facesRight = Kordo::Fighters().FacesRight(TouchedPlayer());
    if (!facesRight) return;
    buttons.held[DashBack] = Devices::VirtualButton(*facesRight ? "DBack" : "DForward");
    buttons.held[DashForward] = Devices::VirtualButton(*facesRight ? "DForward" : "DBack");
}

}  // namespace

bool IsMobile() { return CurrentProfile() == Profile::Touch; }
void Init() { LoadButtonNo(); }

void UpdateInputState() {
    buttons.inputs.Clear();
    handleKeyControllerInput(1);
    // Cleared only after the read, so one tap lasts for a single update.
    BackBtnPress = false;
}

void handleKeyControllerInput(int controller) {
    if (controller != 1) return;
    buttons.held[Pause] = Devices::VirtualButton("Pause");
    for (int slot = Button1; slot <= Button5; ++slot) {
        buttons.held[slot] = Devices::VirtualButton(NamedInputs::ButtonName(slot, slot));
    }
    // Has to follow the loop, which overwrites Button4 with the state of its own control.
    if (BackBtnPress || Devices::Step().KeyDown(KeyCode::Escape)) buttons.held[Button4] = true;
    ReadDashButtons();
    buttons.AddAxis(1, NamedInputs::KeyboardKind, NamedInputs::Horizontal, Devices::VirtualAxis("Horizontal"));
    buttons.AddAxis(1, NamedInputs::KeyboardKind, NamedInputs::Vertical, Devices::VirtualAxis("Vertical"));
    ChkChangeButton(controller);
}

bool GetKey(std::string_view name) { return buttons.inputs.IsHeld(name); }
float GetAxisRaw(std::string_view name) { return buttons.inputs.Axis(name).value_or(0); }
void AddButtonState(int player, int slot, bool held) { buttons.AddButton(player, slot, held); }
void AddAxisRawState(int player, int kind, int direction, float value) {
    buttons.AddAxis(player, kind, direction, value);
}
std::string GetButtonStr(int player, int slot) { return buttons.ButtonName(player, slot); }

void ChangeButton(int player, int number) { buttons.RequestChange(player, number); }
bool IsChangeButton() { return buttons.IsChangePending(); }
void ChkChangeButton(int controller) { buttons.Publish(controller); }

void LoadButtonNo() { buttons.numbers.Load(); }
void SaveButtonNo() { buttons.numbers.SaveAll(); }
void SaveButtonNo(int playerIndex) { buttons.numbers.Save(playerIndex); }
void SetButtonNoDefault(int playerIndex) { buttons.numbers.SetDefault(playerIndex); }

}  // namespace CMobileInput
