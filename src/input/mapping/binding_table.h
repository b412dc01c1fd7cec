/// The key-mapping layer's tables, shared by its source files. Everything else uses keyvane.h.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "input/mapping/keyvane.h"
#include "platform/devices/named_axes.h"
#include "platform/devices/raw_joystick.h"

namespace Keyvane {

/// One way along a mouse or joystick axis: "Mouse Left", "Joy1 Axis 3-".
struct AxisDirection {
    /// The devices' name of the axis.
    std::string_view axis;
    float sign = 1;
    std::optional<Devices::JoystickAxisId> joystick{};

    /// None for any other text. The result refers to the text.
    static std::optional<AxisDirection> Parse(std::string_view text);
};

struct Binding {
    KeyCode key = KeyCode::None;
    /// Equal to `key` when none is needed.
    KeyCode modifier = KeyCode::None;
    /// An axis direction in place of the key, or empty.
    std::string axis{};

    /// Takes a key name or an axis direction, and leaves the modifier.
    void SetFromText(std::string_view text);
    std::string Text() const { return axis.empty() ? std::string(KeyName(key)) : axis; }
};

struct DefaultBinding {
    std::string text, modifier;
};

struct Input {
    static constexpr int Primary = 0, Secondary = 1;

    std::string name;
    std::array<Binding, 2> bindings;
    std::array<DefaultBinding, 2> defaults;
    float sensitivity = UseGlobal, gravity = UseGlobal, deadzone = UseGlobal;
    bool _markedAsAxis = false;

    bool held = false, wentDown = false, wentUp = false;
    float value = 0, raw = 0;
    /// Which bindings' axis directions were past the dead zone in the last step.
    std::array<bool, 2> axisTriggered{};

    /// `slot` is `PrimarySlot` or `SecondarySlot`.
    Binding& InSlot(int slot) { return bindings[slot - PrimarySlot]; }
    void ResetBindings();
    /// 1 or 2 by the input's name; 0 for neither.
    int Player() const;
};

struct Axis {
    std::string name;
    /// Positions of inputs. Without a positive one the axis reads as its negative one.
    int negative = 0, positive = -1;
    bool inverted = false;
    float value = 0, raw = 0;
};

struct Scan {
    int position = 0;
    /// `NameSlot` once a binding has been taken.
    int slot = NameSlot;
    bool mouseAxes = false, mouseButtons = true, joystickAxes = true, joystickButtons = true, keyboard = true;
    /// Where the axes stood when it began.
    std::map<std::string, float> _axisRawValues;
};

struct BindingTable {
    static constexpr int CalibratedAxisCount = MaxPads * Devices::AxesPerJoystick;

    std::vector<Input> inputs;
    std::vector<Axis> axes;
    std::vector<KeyCode> _modifiers, _forbiddenKeys;
    std::vector<std::string> _forbiddenAxes;
    /// Per pad axis: 1 when it rests at -1, -1 when it rests at 1, else 0.
    std::array<int, CalibratedAxisCount> _axisType{};
    std::map<std::string, float> restingValues;
    Scan scan;
    bool allowDuplicates = false;
    bool _cKeysLoaded = false;
    /// Whether the players' joysticks are swapped at present, in the bindings and in the defaults.
    bool bindingsExchanged = false, defaultsExchanged = false;

    /// -1 when there is none.
    int FindInput(std::string_view name) const;
    Axis* FindAxis(std::string_view name);
    /// The reading of the direction's axis, corrected for its resting position. The direction's sign is not applied.
    float CalibratedValue(const AxisDirection& direction) const;
};

/// The process's table. The first use creates the layer's host object.
BindingTable& Table();

/// "None", logged, for a text that is neither a key's name nor an axis direction.
KeyCode KeyFromText(std::string_view text);
/// The present value of every mouse and pad axis, by name.
std::map<std::string, float> SnapshotAxes();

/// A stick's inputs have their joystick binding in the primary slot, where all others have the keyboard.
bool IsStickOrUnbound(std::string_view text);

/// Each is its own inverse.
void SwapJoystickBindings(std::vector<Input>& inputs);
void SwapJoystickDefaults(std::vector<Input>& inputs);

/// Finishes the scan if it has taken a binding, else looks for one.
void AdvanceScan(BindingTable& table);

}  // namespace Keyvane
