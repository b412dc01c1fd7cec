/*
 * Translates the text of a binding into a key or an axis direction, and applies stored defaults to
 * the live bindings. Axis text is a fixed mouse direction name or a joystick axis name with a sign
 * at its end; the same parser decides what counts as stick input when two players' bindings are
 * swapped. The rest finds inputs and axes by name and reads axis values, either adjusted by a
 * per-axis setting or raw.
 */
#include "input/mapping/binding_table.h"

#include <algorithm>
#include <utility>

#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace Keyvane {
namespace {

constexpr std::pair<std::string_view, AxisDirection> MouseDirections[] = {
    {"Mouse Left", {"Mouse Horizontal", -1}},  {"Mouse Right", {"Mouse Horizontal", 1}},
    {"Mouse Down", {"Mouse Vertical", -1}},    {"Mouse Up", {"Mouse Vertical", 1}},
    {"Mouse Wheel Down", {"Mouse Wheel", -1}}, {"Mouse Wheel Up", {"Mouse Wheel", 1}},
};

/// Calls `swap` with each input of player 1 and player 2's input of the same name.
template <class Swap>
void ForEachPair(std::vector<Input>& inputs, Swap swap) {
    for (Input& first : inputs) {
        if (!first.name.starts_with("P1")) continue;
        // "P1 Jump" is paired with "P2 Jump". Starting from player 1 alone visits a pair once, so
        // a swap is not undone by its twin; an input without a twin is left as it is.
        const std::string twin = "P2" + first.name.substr(2);
        const auto second = std::find_if(inputs.begin(), inputs.end(), [&](const Input& i) { return i.name == twin; });
        if (second != inputs.end()) swap(first, *second);
    }
}

bool AreStickInputs(const Input& first, const Input& second) {
    return IsStickOrUnbound(first.defaults[Input::Primary].text) &&
           IsStickOrUnbound(second.defaults[Input::Primary].text);
}

}  // namespace

std::optional<AxisDirection> AxisDirection::Parse(std::string_view text) {
    for (const auto& [name, direction] : MouseDirections) {
        if (name == text) return direction;
    }
    if (!text.ends_with('+') && !text.ends_with('-')) return std::nullopt;
    // Empty text has already failed the sign test above, so `size() - 1` cannot wrap round.
    const std::string_view axis = text.substr(0, text.size() - 1);
    const auto joystick = Devices::ParseJoystickAxisName(axis);
    if (!joystick) return std::nullopt;
    return AxisDirection{axis, text.ends_with('-') ? -1.0f : 1.0f, joystick};
}

bool IsStickOrUnbound(std::string_view text) {
    const auto direction = AxisDirection::Parse(text);
    return text == "None" || (direction && direction->joystick);
}

KeyCode KeyFromText(std::string_view text) {
    // Key names are tried first. Axis text is valid without being a key, so it gives `None` with
    // no log entry, and so does empty text.
    if (const std::optional<KeyCode> key = KeyFromName(text)) return *key;
    if (!text.empty() && !AxisDirection::Parse(text)) Log::Info("Keyvane error: {} is not a valid input.", text);
    return KeyCode::None;
}

void Binding::SetFromText(std::string_view text) {
    // Empty text leaves the key as it was, yet the next line still clears the axis, since there is
    // nothing to parse.
    if (!text.empty()) key = KeyFromText(text);
    axis = AxisDirection::Parse(text) ? text : std::string_view();
}

void Input::ResetBindings() {
    for (int i : {Primary, Secondary}) {
        bindings[i].SetFromText(defaults[i].text);
        // Runs after `SetFromText` because equal texts reuse the key just set. If both are empty,
        // the modifier thus becomes the key that was kept, where `KeyFromText` would give `None`.
        bindings[i].modifier =
            defaults[i].modifier == defaults[i].text ? bindings[i].key : KeyFromText(defaults[i].modifier);
    }
}

// The mark may stand anywhere in the name, unlike the prefix needed for pairing. "P1" wins if both
// occur, and 0 means neither.
int Input::Player() const { return Contains(name, "P1") ? 1 : Contains(name, "P2") ? 2 : 0; }

int BindingTable::FindInput(std::string_view name) const {
    for (int position = 0; position < Count(inputs); ++position) {
        if (inputs[position].name == name) return position;
    }
    return -1;
}

Axis* BindingTable::FindAxis(std::string_view name) {
    const auto found = std::find_if(axes.begin(), axes.end(), [name](const Axis& axis) { return axis.name == name; });
    return found == axes.end() ? nullptr : &*found;
}

float BindingTable::CalibratedValue(const AxisDirection& direction) const {
    const float raw = Devices::GetAxisRaw(direction.axis);
    // Mouse axes and joystick number 0 have no slot in `_axisType`; for 0, `pad - 1` would point
    // before the first pad.
    if (!direction.joystick || direction.joystick->joystick == 0) return raw;
    const auto [pad, axis] = *direction.joystick;
    // Pads and axes count from 1 but the table from 0, pad after pad: pad 2, axis 3 is at
    // `AxesPerJoystick + 2`.
    const int resting = _axisType[(pad - 1) * Devices::AxesPerJoystick + (axis - 1)];
    // A stored 1 maps the range -1 to 1 onto 0 to 1: raw -1 gives 0 and raw 0 gives 0.5. A stored
    // -1 maps it onto -1 to 0.
    return resting == 0 ? raw : (raw + static_cast<float>(resting)) / 2;
}

// Values are taken without the adjustment of `CalibratedValue` and stored under the axis name.
std::map<std::string, float> SnapshotAxes() {
    std::map<std::string, float> values;
    const auto take = [&](const std::string& name) { values[name] = Devices::GetAxisRaw(name); };
    for (const char* name : {"Mouse Horizontal", "Mouse Vertical", "Mouse Wheel"}) take(name);
    for (int pad = 1; pad <= MaxPads; ++pad) {
        for (int axis = 1; axis <= Devices::AxesPerJoystick; ++axis) take(Devices::JoystickAxisName({pad, axis}));
    }
    return values;
}

void SwapJoystickBindings(std::vector<Input>& inputs) {
    ForEachPair(inputs, [](Input& first, Input& second) {
        std::swap(first.bindings[Input::Secondary], second.bindings[Input::Secondary]);
        Binding &one = first.bindings[Input::Primary], &other = second.bindings[Input::Primary];
        // Both must pass: if one player has a stick axis and the other a keyboard key, neither
        // primary binding moves, while the secondary ones have already changed places.
        if (IsStickOrUnbound(one.Text()) && IsStickOrUnbound(other.Text())) std::swap(one, other);
    });
}

void SwapJoystickDefaults(std::vector<Input>& inputs) {
    ForEachPair(inputs, [](Input& first, Input& second) {
        // Only the defaults move here; the live bindings follow when `ResetBindings` is next
        // called on the inputs.
        std::swap(first.defaults[Input::Secondary], second.defaults[Input::Secondary]);
        if (AreStickInputs(first, second)) std::swap(first.defaults[Input::Primary], second.defaults[Input::Primary]);
    });
}

}  // namespace Keyvane
