/// The layer's per-step update and the queries that it answers.
#include <algorithm>
#include <utility>

#include "input/mapping/binding_table.h"
#include "input/tables/c_mobile_input.h"
#include "input/tables/rewired_mgr.h"
#include "input/tables/switch_input.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/devices/devices.h"
#include "platform/scene/time.h"

namespace Keyvane {
namespace {

/// Seconds that a step counts for while game time stands still.
constexpr float PausedStep = 0.012f;
/// The slot of the cancel button in every device table.
constexpr int CancelSlot = 4;

float OwnOrGlobal(float own, float global) { return own == UseGlobal ? global : own; }

/// A plain binding works while no modifier is held, and one with a modifier while that one is.
bool ModifiersAllow(const BindingTable& table, const Binding& binding) {
    const auto held = [](KeyCode key) { return Devices::Step().Key(key); };
    // A plain binding is stored with its modifier equal to its own key, so equality here means
    // that there is no modifier to wait for.
    if (binding.modifier == binding.key) return std::none_of(table._modifiers.begin(), table._modifiers.end(), held);
    // A modifier that is not in the table's list blocks its binding, even while that key is held.
    return HasItem(table._modifiers, binding.modifier) && held(binding.modifier);
}

/// Adds one binding's part to the input's flags, and gives its value.
float ReadBinding(const BindingTable& table, Input& input, int index, float deadZone) {
    const Binding& binding = input.bindings[index];
    // An axis that parses takes over the binding: its key and its modifier are then not looked at.
    if (const auto direction = AxisDirection::Parse(binding.axis)) {
        const float value = table.CalibratedValue(*direction) * direction->sign;
        const bool pushed = value > deadZone;
        // The flag kept from the last step turns a position into press and release events. With a
        // dead zone of 0.2, the readings 0.1, 0.6, 0.7 and 0 give down on the second, held on the
        // second and third, and up on the fourth.
        const bool wasPushed = std::exchange(input.axisTriggered[index], pushed);
        input.held |= pushed;
        input.wentDown |= pushed && !wasPushed;
        input.wentUp |= wasPushed && !pushed;
        return value;
    }
    const Devices::DeviceState& devices = Devices::Step();
    // Secondary keys are raw joystick buttons, and the package's own map replaces them.
    const bool held = devices.Key(binding.key) && !(index == Input::Secondary && RewiredMgr::IsUse());
    if (ModifiersAllow(table, binding)) {
        input.held |= held;
        input.wentDown |= devices.KeyDown(binding.key);
        input.wentUp |= devices.KeyUp(binding.key);
    }
    return held ? 1 : 0;
}

void UpdateInput(const BindingTable& table, Input& input, float step) {
    const float deadZone = OwnOrGlobal(input.deadzone, deadzone);
    // ReadBinding only adds to these flags, so that either binding can set them; without the reset
    // a press would last for good.
    input.held = input.wentDown = input.wentUp = false;
    const float primary = ReadBinding(table, input, Input::Primary, deadZone);
    const float strongest = std::max(primary, ReadBinding(table, input, Input::Secondary, deadZone));
    // An axis pushed against its bound direction reads negative, and with a dead zone of 0 or more
    // it counts as 0 here. The opposite direction needs an input of its own, which UpdateAxis then
    // subtracts.
    input.raw = strongest > deadZone ? strongest : 0;
    // Sensitivity sets how fast the value rises and gravity how fast it falls. With both at 3 and
    // a step of 0.02, a value of 0.5 moves to 0.56 while the key is held and to 0.44 after its
    // release.
    const float rate =
        input.value < input.raw ? OwnOrGlobal(input.sensitivity, sensitivity) : OwnOrGlobal(input.gravity, gravity);
    input.value = Math::MoveTowards(input.value, input.raw, rate * step);
}

// Combines readings that UpdateInput has already stored, so it has to run after the inputs of the
// same step.
void UpdateAxis(const BindingTable& table, Axis& axis) {
    const auto combine = [&](float Input::*reading) {
        const float negative = table.inputs[axis.negative].*reading;
        // A negative position marks an axis made of one input, whose reading is passed on with its
        // sign unchanged. With two inputs, a positive reading of 1 and a negative one of 0.25 give
        // 0.75.
        return axis.positive < 0 ? negative : table.inputs[axis.positive].*reading - negative;
    };
    axis.value = combine(&Input::value);
    axis.raw = combine(&Input::raw);
}

bool OwnFlag(std::string_view name, bool Input::*flag) {
    const BindingTable& table = Table();
    // Until Records::ReadAll has run, a query answers false without logging the name as unknown.
    if (!table._cKeysLoaded) return false;
    const int position = table.FindInput(name);
    if (position >= 0) return table.inputs[position].*flag;
    Log::ErrorOnce(
        "Couldn't find a key match for {}. Is it possible you typed it wrong or forgot to setup your defaults after "
        "making changes?",
        name);
    return false;
}

// The first source that applies answers. The mobile and Switch profiles and RewiredMgr give their
// raw value whichever reading was asked for, and inversion applies only to the table's own axes.
float ReadAxis(std::string_view name, float Axis::*reading) {
    if (CMobileInput::IsMobile()) return CMobileInput::GetAxisRaw(name);
    if (SwitchInput::IsSwitch()) return SwitchInput::GetAxisRaw(name);
    if (RewiredMgr::HasAxisRaw(name)) return RewiredMgr::GetAxisRaw(name);
    if (const Axis* axis = Table().FindAxis(name)) return axis->inverted ? -(axis->*reading) : axis->*reading;
    Log::ErrorOnce("Couldn't find an axis match for {}. Is it possible you typed it wrong?", name);
    return 0;
}

bool AnyInput(bool Input::*flag) {
    const std::vector<Input>& inputs = Table().inputs;
    return std::any_of(inputs.begin(), inputs.end(), [flag](const Input& input) { return input.*flag; });
}

}  // namespace

void DoUpdate() {
    // Comes before the scan and the bindings, which both read their keys from Devices::Step().
    Devices::BeginStep();
    if (CMobileInput::IsMobile()) return CMobileInput::UpdateInputState();

    // Taking the press clears it, so one press of the back button reaches the cancel slot in one
    // step only.
    const bool backPressed = std::exchange(CMobileInput::BackBtnPress, false);
    if (SwitchInput::IsSwitch()) {
        SwitchInput::UpdateInputState();
        return SwitchInput::AddButtonState(1, CancelSlot, backPressed);
    }
    RewiredMgr::DoUpdate();
    RewiredMgr::AddButtonState(1, CancelSlot, backPressed);

    BindingTable& table = Table();
    // The scan goes first, so a control that it binds is already read by UpdateInput in this same
    // step.
    if (scanning) AdvanceScan(table);
    // Values move by rate times step, so a step of 0 would freeze them during a pause. With a rate
    // of 3, the fixed step still moves them by 0.036.
    const float step = Time::Delta() > 0 ? Time::Delta() : PausedStep;
    for (Input& input : table.inputs) UpdateInput(table, input, step);
    for (Axis& axis : table.axes) UpdateAxis(table, axis);
}

bool GetKey(std::string_view name) {
    if (CMobileInput::IsMobile()) return CMobileInput::GetKey(name);
    if (SwitchInput::IsSwitch()) return SwitchInput::GetKey(name);
    // The table is asked only if RewiredMgr does not report the key as held, so a name missing
    // from the table is logged only then.
    return RewiredMgr::GetKey(name) || OwnFlag(name, &Input::held);
}

bool GetKeyDown(std::string_view name) { return OwnFlag(name, &Input::wentDown); }
bool GetKeyUp(std::string_view name) { return OwnFlag(name, &Input::wentUp); }
float GetAxis(std::string_view name) { return ReadAxis(name, &Axis::value); }
float GetAxisRaw(std::string_view name) { return ReadAxis(name, &Axis::raw); }
// The inputs' flags add what is bound to an axis, which is held once it is pushed past its dead
// zone.
bool anyKey() { return Devices::Step().AnyKey() || AnyInput(&Input::held); }
bool anyKeyDown() { return Devices::Step().AnyKeyDown() || AnyInput(&Input::wentDown); }

}  // namespace Keyvane
