/*
 * Turns named axes and buttons into input events through three bound functions, which lead to
 * Keyvane, to the devices or to a touch add-on found in the scene. `Initialize` stores the
 * references before it calls `SelectInputType`, since the Keyvane set-up walks that list to define
 * keys and axes. `ReadInput` then uses whatever was bound, and the touch variant wraps it with a
 * dead zone.
 */
#include "input/input_controller.h"

#include <cmath>

#include "core/config.h"
#include "input/mapping/keyvane.h"
#include "platform/devices/named_axes.h"
#include "platform/scene/scenes.h"

namespace {

bool UsesKeyvane() { return Kordo::config->inputOptions.inputManagerType == InputManagerType::Keyvane; }

std::string Or(const std::string& configured, std::string fallback) {
    return configured.empty() ? fallback : configured;
}

/// One end of an axis.
struct AxisEnd {
    std::string name, primary, alternative{};
};

void DefineAxis(const std::string& name, const AxisEnd& negative, const AxisEnd& positive) {
    // This check comes before any key is set, so an axis that Keyvane already has keeps its end
    // keys too.
    if (name.empty() || Keyvane::IsAxisDefined(name)) return;
    // Both end keys are set before the axis, which refers to them by name.
    for (const AxisEnd* end : {&negative, &positive}) Keyvane::SetKey(end->name, end->primary, end->alternative);
    Keyvane::SetAxis(name, negative.name, positive.name);
}

void DefineAxes(const InputReferences& input) {
    const std::string& name = input.inputButtonName;
    const bool horizontal = input.inputType == InputType::HorizontalAxis;
    const std::string negative = horizontal ? "Left" : "Down", positive = horizontal ? "Right" : "Up";
    // A horizontal input named "Move" with nothing else configured gets the ends "Move_Left" on
    // "LeftArrow" and "Move_Right" on "RightArrow".
    DefineAxis(name,
               {Or(input.KeyvaneNegativeKeyName, name + "_" + negative),
                Or(input.KeyvaneNegativeDefaultKey, negative + "Arrow"), input.KeyvaneNegativeAlternativeKey},
               {Or(input.KeyvanePositiveKeyName, name + "_" + positive),
                Or(input.KeyvanePositiveDefaultKey, positive + "Arrow"), input.KeyvanePositiveAlternativeKey});
    // Only the end names have a fallback here, such as "Move_Cross_Left"; the keys are passed as
    // configured. An input without a cross axis name is skipped inside `DefineAxis`.
    DefineAxis(input.joystickAxisName_Cross,
               {Or(input.KeyvaneCrossNegativeKeyName, name + "_Cross_" + negative), input.KeyvaneCrossNegativeKeykey},
               {Or(input.KeyvaneCrossPositiveKeyName, name + "_Cross_" + positive), input.KeyvaneCrossPositiveKeykey});
}

}  // namespace

void InputController::Initialize(std::vector<InputReferences*> references, int bufferSize) {
    AbstractInputController::Initialize(std::move(references), bufferSize);
    SelectInputType();
}

void InputController::SelectInputType() {
    // `getAxis` doubles as the mark that the functions are bound, so a repeated `Initialize`
    // changes the references but keeps the way they are read.
    if (getAxis) return;
    if (UsesKeyvane()) {
        InitializeKeyvane();
    } else {
        InitializeInput();
    }
}

void InputController::InitializeInput() {
    // Without the mapping layer both functions return the raw axis, so `axis` carries no
    // smoothing.
    getAxis = getAxisRaw = Devices::GetAxisRaw;
    getButton = Devices::GetButton;
}

void InputController::InitializeKeyvane() {
    getAxis = Keyvane::GetAxis;
    getAxisRaw = Keyvane::GetAxisRaw;
    getButton = Keyvane::GetButton;

    const InputOptions& options = Kordo::config->inputOptions;
    Keyvane::SetAllowDuplicates(options.KeyvaneAllowDuplicates);
    Keyvane::gravity = options.KeyvaneGravity;
    Keyvane::sensitivity = options.KeyvaneSensitivity;
    Keyvane::deadzone = options.KeyvaneDeadZone;

    for (const InputReferences* input : inputReferences) {
        if (input->IsAxis()) {
            DefineAxes(*input);
        } else {
            // A button has one end only, so its keys come from the positive fields and the
            // negative ones are not read.
            Keyvane::SetKey(input->inputButtonName, input->KeyvanePositiveDefaultKey,
                            input->KeyvanePositiveAlternativeKey);
        }
    }
}

InputEvents InputController::ReadInput(InputReferences* reference) {
    if (!reference || !getAxis) return InputEvents::Default;
    if (!reference->IsAxis()) return InputEvents(getButton(reference->inputButtonName));

    float axis = getAxis(reference->inputButtonName);
    float raw = getAxisRaw(reference->inputButtonName);
    // Readings are added, not chosen between, so opposite pushes cancel: 1 from the main axis and
    // -1 from the joystick give 0. `InputEvents` sets `button` from a raw value other than 0, so
    // the axis then counts as not pressed.
    if (inputManager && !reference->joystickAxisName.empty()) {
        axis += getAxis(reference->joystickAxisName);
        raw += getAxisRaw(reference->joystickAxisName);
    }
    // The cross axis is defined only by the Keyvane set-up, so it is read from Keyvane directly
    // and not through the bound functions.
    if (UsesKeyvane() && !reference->joystickAxisName_Cross.empty()) {
        axis += Keyvane::GetAxis(reference->joystickAxisName_Cross);
        raw += Keyvane::GetAxisRaw(reference->joystickAxisName_Cross);
    }
    return InputEvents(axis, raw);
}

void InputTouchController::SelectInputType() {
    // The search runs at each `Initialize`, ahead of the base class's check for an existing
    // binding, so an add-on found later still takes over.
    if (auto* addOn = Scenes::FindFirst<TouchController>()) return InitializeControlFreakTouchController(addOn);
    InputController::SelectInputType();
}

void InputTouchController::InitializeControlFreakTouchController(TouchController* touchController) {
    if (!touchController) return;
    deadZone = Kordo::config->inputOptions.controlFreakDeadZone;
    useControlFreak = true;
    const Handle<TouchController> addOn = touchController;
    // The functions hold a handle and test it on each call, so an add-on that is gone reads as at
    // rest.
    getAxis = [addOn](std::string_view name) { return addOn ? addOn->GetAxis(name) : 0; };
    getAxisRaw = [addOn](std::string_view name) { return addOn ? addOn->GetAxisRaw(name) : 0; };
    getButton = [addOn](std::string_view name) { return addOn && addOn->GetButton(name); };
}

InputEvents InputTouchController::ReadInput(InputReferences* reference) {
    const InputEvents events = InputController::ReadInput(reference);
    // The smoothed value alone decides, but the whole event is dropped: with a dead zone of 0.2,
    // an axis of 0.1 gives rest even if its raw value is 1, while exactly 0.2 passes. Buttons are
    // exempt because their axis is 0, which a positive dead zone would swallow.
    const bool tooWeak = useControlFreak && reference && reference->IsAxis() && std::abs(events.axis) < deadZone;
    return tooWeak ? InputEvents::Default : events;
}
