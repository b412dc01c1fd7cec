/// The one shape in which every source of a player's input is presented: this step's and the last step's table.
#pragma once

#include <span>
#include <vector>

#include "core/config/input_references.h"
#include "input/input_table.h"
#include "platform/scene/component.h"

class AbstractInputController : public Component {
public:
    static constexpr int MinBufferSize = 2;

    /// All inputs in their configured order. The records belong to the configuration, which is never unloaded.
    std::vector<InputReferences*> inputReferences;
    InputReferences* horizontalAxis = nullptr;
    InputReferences* verticalAxis = nullptr;
    std::vector<InputReferences*> buttons;
    /// What the device said at the last `DoUpdate`.
    InputTable currentFrameInputs;

    /// 1 or 2.
    int player() const { return playerNumber; }
    virtual void SetPlayer(int number) { playerNumber = number; }
    virtual bool isReady() const { return true; }
    bool IsInit() const { return initialized; }

    /// Empty before `Initialize`.
    InputTable& inputs() { return inputBuffer[1]; }
    const InputTable& inputs() const { return inputBuffer[1]; }
    InputTable& previousInputs() { return inputBuffer[0]; }
    const InputTable& previousInputs() const { return inputBuffer[0]; }

    /// Starts again with these inputs, all at rest. A class that overrides it adds
    /// `using AbstractInputController::Initialize`.
    virtual void Initialize(std::vector<InputReferences*> references, int bufferSize = MinBufferSize);
    void Initialize(std::span<const Ref<InputReferences>> references, int bufferSize = MinBufferSize);
    /// Forgets held times and the direction that each axis last meant.
    void SetInit();

    virtual InputEvents ReadInput(InputReferences* reference) = 0;
    /// Reads the device.
    virtual void DoUpdate();
    /// Shifts the tables by one step.
    virtual void DoFixedUpdate();

    /// Null for a reference that is not this controller's.
    const InputEvents* GetCurrentInput(const InputReferences* reference) const { return inputs().Find(reference); }
    const InputEvents* GetPreviousInput(const InputReferences* reference) const {
        return previousInputs().Find(reference);
    }

    float GetAxis(const InputReferences* reference) const { return inputs().Get(reference).axis; }
    float GetAxisRaw(const InputReferences* reference) const { return inputs().Get(reference).axisRaw; }
    bool GetButton(const InputReferences* reference) const { return inputs().Get(reference).button; }
    bool GetButtonDown(const InputReferences* reference) const;
    bool GetButtonUp(const InputReferences* reference) const;

    /// These three look at buttons only, never at the axes.
    bool GetButton(ButtonPress button) const;
    bool GetButtonDown(ButtonPress button) const;
    bool GetButtonUp(ButtonPress button) const;

    /// The first input with that meaning, axes included; null when there is none.
    InputReferences* GetInputReference(ButtonPress button) const;

private:
    std::vector<InputTable> inputBuffer = std::vector<InputTable>(MinBufferSize);
    int playerNumber = 0;
    bool initialized = false;
};
