/// The operations that change bindings. The scan itself is in keyvane_scan.cpp.
#include "input/mapping/keyvane_records.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace Keyvane {

// Binds nothing itself: it prepares the scan, which DoUpdate then advances step by step until a
// control has been taken.
void ChangeKey(int position, int slot, const ScanPermissions& permissions) {
    // AdvanceScan takes NameSlot as the sign of a finished scan, so a scan started with it would
    // end at once with nothing bound.
    if (slot != PrimarySlot && slot != SecondarySlot) {
        return Log::Warning(
            "ChangeKey can only change primary (1) or secondary (2) inputs. You're trying to change: {}", slot);
    }
    // ScanStep indexes the inputs with this position without a check of its own.
    if (!HasIndex(Table().inputs, position)) return Log::Error("There is no input at position {} to change", position);
    Scan& scan = Table().scan;
    // A permission that the caller leaves unset keeps the value from the scan before.
    scan.mouseAxes = permissions.mouseAxes.value_or(scan.mouseAxes);
    scan.mouseButtons = permissions.mouseButtons.value_or(scan.mouseButtons);
    scan.joystickAxes = permissions.joystickAxes.value_or(scan.joystickAxes);
    scan.joystickButtons = permissions.joystickButtons.value_or(scan.joystickButtons);
    scan.keyboard = permissions.keyboard.value_or(scan.keyboard);
    scan.position = position;
    scan.slot = slot;
    // The scan skips axes that still read as they did here, so a trigger that rests at -1 is not
    // taken for a pushed one.
    scan._axisRawValues = SnapshotAxes();
    scanning = true;
}

void ChangeKey(std::string_view name, int slot, const ScanPermissions& permissions) {
    if (IsKeyDefined(name)) return ChangeKey(Table().FindInput(name), slot, permissions);
    Log::Error("Trying to change Keyvane action named {}, but couldn't find it. Did you create it first with SetKey()?",
               name);
}

void CustomSetKey(int position, const std::string& name, const std::string& primary, const std::string& secondary) {
    if (!HasIndex(Table().inputs, position)) return Log::Error("There is no input at position {} to set", position);
    Input& input = Table().inputs[position];
    input.name = name;
    input.bindings[Input::Primary].SetFromText(primary);
    input.bindings[Input::Secondary].SetFromText(secondary);
    // A modifier equal to the key marks a plain binding, which is what ModifiersAllow tests for.
    for (Binding& binding : input.bindings) binding.modifier = binding.key;
    Records::WriteBindings(Table());
}

void ResetInputs() { ResetInputsByContains(""); }

void ResetInputsByContains(std::string_view text) {
    BindingTable& table = Table();
    for (Input& input : table.inputs) {
        if (Contains(input.name, text)) input.ResetBindings();
    }
    for (Axis& axis : table.axes) {
        if (Contains(axis.name, text)) axis.inverted = false;
    }
    Clear();
    Records::WriteDefaults(table);
    Records::WriteBindings(table);
    Records::WriteInversion(table);
    // Raised last, so that listeners find both the table and its records already reset.
    OnKeyChanged.Raise();
}

// The swap and its flag must change together, because the record writers use the flag to undo the
// swap on a copy. That is also why nothing needs to be written here.
void DoExchangePlayerJoyStick() {
    BindingTable& table = Table();
    SwapJoystickBindings(table.inputs);
    table.bindingsExchanged = !table.bindingsExchanged;
    DoExchangePlayerJoyStickDeaultSetting();
}

// Swaps the defaults alone, so the two flags can differ and are kept apart.
void DoExchangePlayerJoyStickDeaultSetting() {
    BindingTable& table = Table();
    SwapJoystickDefaults(table.inputs);
    table.defaultsExchanged = !table.defaultsExchanged;
}

}  // namespace Keyvane
