/// The human sources: keyboard and pads, or the touch screen.
#pragma once

#include <functional>
#include <string_view>

#include "input/abstract_input_controller.h"

/// Reads inputs by name, through the key-mapping layer or straight from the devices.
class InputController : public AbstractInputController {
public:
    /// When set, an axis also adds the reading of its `joystickAxisName`.
    bool inputManager = false;

    using AbstractInputController::Initialize;
    void Initialize(std::vector<InputReferences*> references, int bufferSize = MinBufferSize) override;
    InputEvents ReadInput(InputReferences* reference) override;

protected:
    /// Binds the reading functions, once.
    virtual void SelectInputType();
    virtual void InitializeInput();
    /// Also defines in the layer every input that it does not know yet.
    virtual void InitializeKeyvane();

    /// One that is not bound reads as at rest.
    std::function<float(std::string_view)> getAxis, getAxisRaw;
    std::function<bool(std::string_view)> getButton;
};

/// Base of a touch-control add-on that answers inputs by name in place of the built-in rig.
class TouchController : public Component {
public:
    virtual float GetAxis(std::string_view name) = 0;
    virtual float GetAxisRaw(std::string_view name) = 0;
    virtual bool GetButton(std::string_view name) = 0;
};

/// Player 1's source on a touch device. It reads through a `TouchController` when the scene has one.
class InputTouchController : public InputController {
public:
    float deadZone = 0;
    bool useControlFreak = false;

    InputEvents ReadInput(InputReferences* reference) override;

protected:
    void SelectInputType() override;
    virtual void InitializeControlFreakTouchController(TouchController* touchController);
};
