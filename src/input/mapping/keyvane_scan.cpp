/// The scan: waits for a key, a mouse movement or a joystick axis and binds it, keeping the two players apart.
#include <algorithm>
#include <cmath>

#include "input/mapping/joystick_brand.h"
#include "input/mapping/keyvane_records.h"
#include "input/tables/rewired_mgr.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/devices/devices.h"

namespace Keyvane {
namespace {

/// How far a joystick axis must be pushed to be bound.
constexpr float AxisThreshold = 0.25f;
constexpr float UnmovedTolerance = 1e-5f;

// Raw axis numbers
constexpr int StickX = 1, StickY = 2, BothTriggers = 3, SecondTrigger = 6, LeftTrigger = 9, RightTrigger = 10;
/// This pad reports its triggers on `BothTriggers` and `SecondTrigger`.
constexpr std::string_view SplitTriggerPad = "controller (xbox one for windows)";

bool SameControl(const Binding& a, const Binding& b) {
    if (!a.axis.empty() || !b.axis.empty()) return a.axis == b.axis;
    return a.key == b.key && a.modifier == b.modifier;
}

/// One step of a scan.
class ScanStep {
public:
    explicit ScanStep(BindingTable& table) : table(table), scan(table.scan), input(table.inputs[scan.position]) {}

    void Run() {
        // Escape binds nothing itself, yet a pad's axis still binds while it is held.
        if (!devices.Key(KeyCode::Escape)) {
            const auto wentDown = [this](KeyCode key) { return devices.KeyDown(key); };
            if (std::any_of(table._modifiers.begin(), table._modifiers.end(), wentDown)) return;

            if (devices.AnyKeyDown()) ScanKeys();
            if (scan.mouseButtons) ScanMouseAxis("Mouse Wheel", 0, "Mouse Wheel Down", "Mouse Wheel Up");
            if (scan.mouseAxes) {
                ScanMouseAxis("Mouse Horizontal", deadzone, "Mouse Left", "Mouse Right");
                ScanMouseAxis("Mouse Vertical", deadzone, "Mouse Down", "Mouse Up");
            }
        }
        if (scan.joystickAxes && !RewiredMgr::IsUse()) ScanJoystickAxes();
    }

private:
    bool IsAllowed(KeyCode key) const {
        if (IsJoystickButton(key)) return scan.joystickButtons && !RewiredMgr::IsUse();
        return IsMouseButton(key) ? scan.mouseButtons : scan.keyboard;
    }

    /// The joystick, 1 or 2, that the scanned input's player holds; 0 for an input of neither player.
    int OwnJoystick() const {
        const int player = input.Player();
        return player != 0 && table.bindingsExchanged ? 3 - player : player;
    }
    bool IsOpponentsJoystick(int joystick) const { return OwnJoystick() != 0 && joystick == 3 - OwnJoystick(); }

    /// The highest code wins, which prefers "Joystick1Button0" to "JoystickButton0".
    KeyCode PressedKey() const {
        for (int code = KeyCodeCount - 1; code > 0; --code) {
            const auto key = static_cast<KeyCode>(code);
            if (devices.KeyDown(key) && IsAllowed(key)) return key;
        }
        return KeyCode::None;
    }

    KeyCode ModifierFor(KeyCode key) const {
        if (input._markedAsAxis) return key;
        for (KeyCode modifier : table._modifiers) {
            if (devices.Key(modifier)) return modifier;
        }
        return key;
    }

    void ScanKeys() {
        const KeyCode key = PressedKey();
        if (key == KeyCode::None || HasItem(table._forbiddenKeys, key)) return;
        scan.slot = IsJoystickButton(key) ? SecondarySlot : PrimarySlot;
        if (!table.allowDuplicates && IsOpponentsJoystick(JoystickOf(key))) return;
        Offer({key, ModifierFor(key)}, scan.slot);
    }

    void ScanMouseAxis(std::string_view axis, float threshold, const char* negative, const char* positive) {
        const float value = Devices::GetAxisRaw(axis);
        if (scan.slot == NameSlot || std::abs(value) <= threshold) return;
        const std::string direction = value < 0 ? negative : positive;
        if (!HasItem(table._forbiddenAxes, direction)) Take({.axis = direction}, scan.slot);
    }

    void ScanJoystickAxes() {
        for (int pad = 1; pad <= MaxPads; ++pad) {
            for (int axis = 1; axis <= Devices::AxesPerJoystick; ++axis) {
                const std::string name = Devices::JoystickAxisName({pad, axis});
                const float raw = Devices::GetAxisRaw(name);
                if (std::abs(raw - scan._axisRawValues[name]) < UnmovedTolerance) continue;
                if (IsOpponentsJoystick(pad) || IsReserved(axis)) return;
                if (OfferJoystickAxis(pad, axis, raw)) return;
            }
        }
    }

    /// On the common pads the stick always moves the fighter and cannot be given another job.
    bool IsReserved(int axis) const {
        if (OwnJoystick() == 0) return false;
        const JoystickBrand brand = ScanningJoystick::Instatnce().GetPlayerJoystickBrand(OwnJoystick());
        return brand <= JoystickBrand::PS4 && (axis == StickX || axis == StickY || axis == RightTrigger);
    }

    float Calibrated(int pad, int axis) const {
        const std::string name = Devices::JoystickAxisName({pad, axis});
        return table.CalibratedValue({name, 1, Devices::JoystickAxisId{pad, axis}});
    }

    /// The trigger's own axis where the moved one is shared between the triggers; else the moved one.
    int ResolveTrigger(int pad, int axis) const {
        const std::vector<std::string> names = Devices::JoystickNames();
        if (HasIndex(names, pad - 1) && ToLower(names[pad - 1]) == SplitTriggerPad) {
            return axis == BothTriggers ? LeftTrigger : axis == SecondTrigger ? RightTrigger : axis;
        }
        if (axis != BothTriggers) return axis;
        for (int trigger : {LeftTrigger, RightTrigger}) {
            if (Calibrated(pad, trigger) > AxisThreshold) return trigger;
        }
        return axis;
    }

    bool OfferJoystickAxis(int pad, int movedAxis, float raw) {
        const int axis = ResolveTrigger(pad, movedAxis);
        const std::string name = Devices::JoystickAxisName({pad, axis});
        if (HasItem(table._forbiddenAxes, name + (raw >= 0 || axis != movedAxis ? "+" : "-"))) return false;
        const float value = Calibrated(pad, axis);
        if (std::abs(value) <= AxisThreshold) return false;
        // The slot that the scan waits for stays while Escape is held; the axis goes to the pad's slot either way.
        if (!devices.Key(KeyCode::Escape)) scan.slot = SecondarySlot;
        return Offer({.axis = name + (value > 0 ? "+" : "-")}, SecondarySlot);
    }

    /// Swaps with the same player's input that has the control, and refuses one that another player has.
    bool Offer(const Binding& control, int slot) {
        for (Input& other : table.inputs) {
            if (table.allowDuplicates || &other == &input || !SameControl(other.InSlot(slot), control)) continue;
            if (input.Player() == 0 || other.Player() != input.Player()) return false;
            std::swap(input.InSlot(slot), other.InSlot(slot));
            scan.slot = NameSlot;
            return true;
        }
        Take(control, slot);
        return true;
    }

    void Take(const Binding& control, int slot) {
        for (Input& other : table.inputs) {
            for (Binding& binding : other.bindings) {
                if (!table.allowDuplicates && SameControl(binding, control)) binding = {};
            }
        }
        input.InSlot(slot) = control;
        scan.slot = NameSlot;
    }

    BindingTable& table;
    Scan& scan;
    Input& input;
    const Devices::DeviceState& devices = Devices::Step();
};

}  // namespace

void AdvanceScan(BindingTable& table) {
    if (table.scan.slot != NameSlot) return ScanStep(table).Run();
    Records::WriteBindings(table);
    scanning = false;
    OnKeyChanged.Raise();
}

}  // namespace Keyvane
