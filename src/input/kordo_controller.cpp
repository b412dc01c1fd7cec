/*
 * Merges a human and a computer source into one pair of tables by choosing a source for each input
 * at each fixed step. `DoUpdate` lets the sources poll; `DoFixedUpdate` steps them and copies both
 * of their tables, so press and release checks work here as on a source. The sources get this
 * controller's own reference list, because states are looked up by reference identity.
 */
#include "input/kordo_controller.h"

#include "core/battle_flow.h"
#include "core/game_time.h"

namespace {

bool IsFightUnderWay() { return Kordo::gameRunning && !Kordo::isPaused(); }

}  // namespace

void KordoController::SetHumanController(AbstractInputController* source) {
    human = source;
    if (human && IsInit()) human->Initialize(inputReferences);
}

void KordoController::SetCpuController(AbstractInputController* source) {
    cpu = source;
    if (cpu && IsInit()) cpu->Initialize(inputReferences);
}

void KordoController::SetPlayer(int number) {
    AbstractInputController::SetPlayer(number);
    if (human) human->SetPlayer(number);
    if (cpu) cpu->SetPlayer(number);
}

void KordoController::Initialize(std::vector<InputReferences*> references, int bufferSize) {
    AbstractInputController::Initialize(std::move(references), bufferSize);
    if (cpu) cpu->Initialize(inputReferences);
    if (human) human->Initialize(inputReferences);
}

bool KordoController::UseHumanController(const InputReferences* reference) const {
    if (!human) return false;
    if (!isCPU || !IsFightUnderWay()) return true;
    return !reference->IsAxis() && reference->engineRelatedButton == ButtonPress::Start;
}

// During a timer pause the computer source is not stepped, though `UseHumanController` may still
// choose it; its last tables then stay in force.
bool KordoController::IsComputerPlaying() const { return cpu && isCPU && IsFightUnderWay() && !Kordo::isPauseTimer(); }

void KordoController::DoUpdate() {
    // An online match borrows the sources and leaves the local fighter's number in them.
    SetPlayer(player());
    if (IsComputerPlaying()) cpu->DoUpdate();
    if (human) human->DoUpdate();
}

void KordoController::DoFixedUpdate() {
    if (!IsInit()) return;
    // The sources step before the copying below, or this controller would run one step behind
    // them.
    if (IsComputerPlaying()) cpu->DoFixedUpdate();
    if (human) human->DoFixedUpdate();

    // This shift matters for inputs that get no source and while `cannotControl` is set: the old
    // state becomes the previous one and the current one is at rest, so a held button gives one
    // release and then nothing.
    previousInputs() = inputs();
    inputs().Release();
    if (cannotControl) return;
    for (InputReferences* reference : inputReferences) {
        const AbstractInputController* source = UseHumanController(reference) ? human : cpu;
        if (!source) continue;
        // The previous state comes from the same source as the current one, so a button that the
        // new source already held is not taken for a fresh press when control changes hands.
        previousInputs().Set(reference, source->previousInputs().Get(reference));
        inputs().Set(reference, source->inputs().Get(reference));
    }
}

void DummyInputController::SetInput(const InputTable& table) {
    // Inputs that the given table lacks keep the state they had.
    for (const auto& [reference, events] : table) SetInput(reference, events);
}
