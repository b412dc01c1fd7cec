/// The layer's host object, and its definitions and settings.
#include "input/mapping/keyvane.h"

#include <algorithm>

#include "input/mapping/keyvane_records.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/devices/profile.h"
#include "platform/scene/scene_object.h"

namespace Keyvane {
namespace {

/// Keeps the table for the whole process. It starts after the launch's definitions have been made, and lays the
/// stored bindings over them.
class Host : public Component {
public:
    // Empty until Init adds the component. Table goes through Init, so whichever function of the
    // layer is called first creates the host.
    static inline Handle<Host> Ins;

    BindingTable table;

    void OnStart() override {
        if (CurrentProfile() == Profile::Desktop) Records::ReadAll(table);
    }
};

// A modifier equal to the key stands for "no modifier". "T" with an empty or "None" modifier gives
// {"T", "T"}, and two empty texts give {"None", "None"}.
DefaultBinding MakeDefault(const std::string& text, const std::string& modifier) {
    const std::string key = text.empty() ? "None" : text;
    return {key, modifier.empty() || modifier == "None" ? key : modifier};
}

// The axis itself holds no such setting: the value goes into its inputs through the setting's
// member pointer. An input that two axes share therefore changes for both.
void SetAxisSetting(std::string_view name, const Records::InputSetting& setting, float value) {
    BindingTable& table = Table();
    const Axis* axis = table.FindAxis(name);
    if (!axis) {
        return Log::Error("Cannot set {} of {}. Have you defined this axis with SetAxis() yet?", setting.label, name);
    }
    for (int position : {axis->negative, axis->positive}) {
        if (position >= 0) table.inputs[position].*setting.field = value;
    }
    Records::WriteSetting(table, setting);
}

float GetAxisSetting(std::string_view name, const Records::InputSetting& setting) {
    // The negative input is enough to read, since the setters write the same value to both, and it
    // is the one that an axis must have.
    if (const Axis* axis = Table().FindAxis(name)) return Table().inputs[axis->negative].*setting.field;
    Log::Error("Cannot get {} of {}. Have you defined this axis with SetAxis() yet?", setting.label, name);
    return -1;
}

Axis* FindAxisToInvert(std::string_view name, std::string_view verb) {
    Axis* axis = Table().FindAxis(name);
    if (!axis) {
        Log::Warning(
            "Couldn't find an axis match for {} while trying to {} inversion status. Is it possible you typed it "
            "wrong?",
            name, verb);
    }
    return axis;
}

}  // namespace

void Init() {
    if (Host::Ins) return;
    SceneObject* object = SceneObject::Create("KeyvaneObject");
    // The table lives inside this object's component, so the bindings last only as long as the
    // object does.
    object->KeepAcrossScenes();
    Host::Ins = object->Add<Host>();
}

BindingTable& Table() {
    Init();
    return Host::Ins->table;
}

bool allowDuplicates() { return Table().allowDuplicates; }

void SetAllowDuplicates(bool allow) {
    Table().allowDuplicates = allow;
    Records::WriteDuplicates(Table());
}

void SetKey(const std::string& name, const std::string& primary, const std::string& secondary,
            const std::string& primaryModifier, const std::string& secondaryModifier) {
    // The first definition wins. Defining a name again with other defaults changes nothing, which
    // lets the launch's definitions run more than once.
    if (IsKeyDefined(name)) return;
    if (length() == MAX_INPUTS) return Log::Error("There is no room for the input {}", name);
    // Growing the vector may move all inputs, so a reference obtained before this call must not be
    // used after it. Axes hold positions, which stay valid.
    Input& input = Table().inputs.emplace_back();
    input.name = name;
    input.defaults = {MakeDefault(primary, primaryModifier), MakeDefault(secondary, secondaryModifier)};
    // Has to follow the defaults, which it makes the current bindings.
    input.ResetBindings();
    Records::WriteDefaults(Table());
}

void SetAxis(const std::string& name, std::string_view negative, std::string_view positive, float axisSensitivity,
             float axisGravity, float axisDeadzone) {
    const bool lacksNegative = !IsKeyDefined(negative);
    // Only the positive side may be left out, by passing NoInput. The message names the negative
    // input if that is missing, otherwise the positive one.
    if (lacksNegative || (positive != NoInput && !IsKeyDefined(positive))) {
        return Log::Error("Can't define Axis named: {}. Please define '{}' with SetKey() first.", name,
                          lacksNegative ? negative : positive);
    }
    BindingTable& table = Table();
    Axis* axis = table.FindAxis(name);
    if (!axis && Count(table.axes) == MAX_INPUTS) return Log::Error("There is no room for the axis {}", name);
    // An axis that exists is reused, so a redefinition keeps its inversion and needs no free place
    // even when the list is full.
    if (!axis) axis = &table.axes.emplace_back(Axis{name});
    axis->negative = table.FindInput(negative);
    // For NoInput the search finds nothing and returns -1, the very value that marks an axis
    // without a positive input.
    axis->positive = table.FindInput(positive);
    // The settings are stored per input, so one that belongs to several axes ends up with those of
    // the axis defined last.
    for (int position : {axis->negative, axis->positive}) {
        if (position < 0) continue;
        Input& input = table.inputs[position];
        input._markedAsAxis = true;
        input.sensitivity = axisSensitivity;
        input.gravity = axisGravity;
        input.deadzone = axisDeadzone;
    }
    Records::WriteAxes(table);
}

bool IsKeyDefined(std::string_view name) { return Table().FindInput(name) >= 0; }
bool IsAxisDefined(std::string_view name) { return Table().FindAxis(name) != nullptr; }
int length() { return Count(Table().inputs); }
int PositionOf(std::string_view name) { return Table().FindInput(name); }

std::string GetText(int position, int slot) {
    BindingTable& table = Table();
    if (!HasIndex(table.inputs, position)) return {};
    Input& input = table.inputs[position];
    if (slot < NameSlot || slot > SecondarySlot) {
        Log::Warning("Can't look for text #{} for {} input. Only 0, 1, or 2 is acceptable. Clamping to this range.",
                     slot, input.name);
        // Slot 5 becomes the secondary binding and slot -1 the name.
        slot = std::clamp(slot, NameSlot, SecondarySlot);
    }
    if (slot == NameSlot) return input.name;
    // The scan's slot turns to NameSlot once a binding is taken, so the new binding is shown even
    // if `scanning` is still true.
    if (scanning && table.scan.position == position && table.scan.slot == slot) return ". . .";
    const Binding& binding = input.InSlot(slot);
    // A modifier is shown only if it differs from the key: key T with modifier T reads "T", and
    // with another modifier the text is that key's name, " + " and "T". An axis direction is shown
    // without one.
    const bool modified = binding.key != KeyCode::None && binding.modifier != KeyCode::None &&
                          binding.modifier != binding.key && binding.axis.empty();
    return modified ? fmt::format("{} + {}", KeyName(binding.modifier), binding.Text()) : binding.Text();
}

// An unknown name gives position -1, for which the text is empty.
std::string GetText(std::string_view name, int slot) { return GetText(Table().FindInput(name), slot); }

bool AxisInverted(std::string_view name) {
    const Axis* axis = FindAxisToInvert(name, "get");
    return axis && axis->inverted;
}

// Returns the state now in force. False can thus mean "not inverted" or "no such axis"; only the
// second is logged.
bool AxisInverted(std::string_view name, bool inverted) {
    Axis* axis = FindAxisToInvert(name, "set");
    if (!axis) return false;
    axis->inverted = inverted;
    Records::WriteInversion(Table());
    return inverted;
}

void SetAxisSensitivity(std::string_view name, float value) { SetAxisSetting(name, Records::Sensitivity, value); }
void SetAxisGravity(std::string_view name, float value) { SetAxisSetting(name, Records::Gravity, value); }
void SetAxisDeadzone(std::string_view name, float value) { SetAxisSetting(name, Records::Deadzone, value); }
float GetAxisSensitivity(std::string_view name) { return GetAxisSetting(name, Records::Sensitivity); }
float GetAxisGravity(std::string_view name) { return GetAxisSetting(name, Records::Gravity); }
float GetAxisDeadzone(std::string_view name) { return GetAxisSetting(name, Records::Deadzone); }

void Calibrate() {
    BindingTable& table = Table();
    table.restingValues = SnapshotAxes();
    for (int i = 0; i < BindingTable::CalibratedAxisCount; ++i) {
        // The table runs through all axes of joystick 1, then those of joystick 2 and so on. The
        // device call counts both from 1, so index 0 is joystick 1, axis 1.
        const float raw = Devices::JoystickAxis(i / Devices::AxesPerJoystick + 1, i % Devices::AxesPerJoystick + 1);
        // The global dead zone decides, not an axis's own. At 0.001, a reading of -1 gives 1, a
        // reading of 1 gives -1 and 0.0005 gives 0. A stick held aside during the call is recorded
        // as resting there.
        table._axisType[i] = raw < -deadzone ? 1 : raw > deadzone ? -1 : 0;
    }
    Records::WriteCalibration(table);
}

void AddModifier(KeyCode key) {
    // KeyFromText returns None for a text it doesn't know, so a mistyped name adds nothing here. A
    // key is listed once at most.
    if (key != KeyCode::None && !HasItem(Table()._modifiers, key)) Table()._modifiers.push_back(key);
}
void AddModifier(std::string_view keyName) { AddModifier(KeyFromText(keyName)); }
void RemoveModifier(KeyCode key) { std::erase(Table()._modifiers, key); }
void RemoveModifier(std::string_view keyName) { RemoveModifier(KeyFromText(keyName)); }

void ForbidKey(KeyCode key) { Table()._forbiddenKeys.push_back(key); }
void ForbidKey(std::string_view keyName) { ForbidKey(KeyFromText(keyName)); }

void ForbidAxis(const std::string& direction) {
    // Parse serves as a check only. The text itself is stored, because a parsed direction refers
    // to the caller's string and could outlive it.
    if (!AxisDirection::Parse(direction)) return Log::Warning("Couldn't forbid axis {}. Not a valid axis.", direction);
    Table()._forbiddenAxes.push_back(direction);
}

void Clear() {
    Log::Warning("Clearing out all Keyvane related values from PlayerPrefsMgr");
    // This concerns the stored records. The bindings in the table stay in use, and later changes
    // to settings or definitions write records again.
    Records::DeleteAll();
}

}  // namespace Keyvane
