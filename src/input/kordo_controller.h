/// The controller that the match reads for one player. It holds a human and a computer source and copies, input by
/// input, the state of the one in charge.
#pragma once

#include "input/abstract_input_controller.h"

class KordoController : public AbstractInputController {
public:
    bool isCPU = false;
    /// While set, every input reads as at rest.
    bool cannotControl = false;

    AbstractInputController* humanController() const { return human; }
    AbstractInputController* cpuController() const { return cpu; }
    /// A source that joins an initialised controller is initialised with the same inputs.
    void SetHumanController(AbstractInputController* source);
    void SetCpuController(AbstractInputController* source);

    /// Also tells both sources.
    void SetPlayer(int number) override;

    using AbstractInputController::Initialize;
    void Initialize(std::vector<InputReferences*> references, int bufferSize = MinBufferSize) override;
    InputEvents ReadInput(InputReferences*) override { return InputEvents::Default; }
    void DoUpdate() override;
    void DoFixedUpdate() override;

    /// A computer-driven side still takes Start from the human during a fight, and everything outside one.
    bool UseHumanController(const InputReferences* reference) const;

private:
    bool IsComputerPlaying() const;

    Handle<AbstractInputController> human, cpu;
};

/// The remote player's controller: it reads nothing and holds only what is set from outside.
class DummyInputController : public KordoController {
public:
    void DoUpdate() override {}
    void DoFixedUpdate() override {}

    virtual void SetInput(const InputTable& table);
    virtual void SetInput(InputReferences* reference, InputEvents events) { inputs().Set(reference, events); }
};
