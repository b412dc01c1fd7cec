/*
 * Keeps two tables of input states, the last step's and this step's, and answers button questions
 * by comparing them. `DoUpdate` polls the device into a separate frame table; `DoFixedUpdate`
 * saves the old step and copies the frame table in, so presses and releases are measured between
 * fixed steps, not between frames. `Initialize` must come first, since it fills the reference list
 * that both updates loop over.
 */
#include "input/abstract_input_controller.h"

#include <algorithm>

namespace {

// Several buttons may share one meaning, and one that passes the test is enough. With no button of
// that meaning the answer is false.
template <class Test>
bool AnyButton(const std::vector<InputReferences*>& buttons, ButtonPress meaning, Test test) {
    return std::any_of(buttons.begin(), buttons.end(), [&](const InputReferences* reference) {
        return reference->engineRelatedButton == meaning && test(reference);
    });
}

}  // namespace

void AbstractInputController::Initialize(std::span<const Ref<InputReferences>> references, int bufferSize) {
    std::vector<InputReferences*> records;
    for (const Ref<InputReferences>& reference : references) records.push_back(reference.get());
    // Goes to the virtual overload, so a derived class's own set-up runs for this form of the call
    // too.
    Initialize(std::move(records), bufferSize);
}

void AbstractInputController::Initialize(std::vector<InputReferences*> references, int bufferSize) {
    // Later loops dereference each entry without a check, so nulls have to go before the list is
    // stored.
    std::erase(references, nullptr);
    inputReferences = std::move(references);
    // The accessors use slots 0 and 1, so a smaller request is raised: a `bufferSize` of 1 still
    // gives two tables.
    inputBuffer.assign(std::max(bufferSize, MinBufferSize), {});
    buttons.clear();
    horizontalAxis = verticalAxis = nullptr;
    for (InputReferences* reference : inputReferences) {
        for (InputTable& table : inputBuffer) table.Set(reference, InputEvents::Default);
        switch (reference->inputType) {
            // When several axes of one kind are listed, the last one wins; buttons are all kept.
            case InputType::HorizontalAxis: horizontalAxis = reference; break;
            case InputType::VerticalAxis: verticalAxis = reference; break;
            case InputType::Button: buttons.push_back(reference); break;
        }
    }
    initialized = true;
    SetInit();
}

void AbstractInputController::SetInit() {
    for (InputReferences* reference : inputReferences) {
        reference->heldDown = 0;
        if (reference->inputType == InputType::HorizontalAxis) reference->engineRelatedButton = ButtonPress::Foward;
        if (reference->inputType == InputType::VerticalAxis) reference->engineRelatedButton = ButtonPress::Down;
    }
}

void AbstractInputController::DoUpdate() {
    currentFrameInputs.Clear();
    for (InputReferences* reference : inputReferences) currentFrameInputs.Set(reference, ReadInput(reference));
}

void AbstractInputController::DoFixedUpdate() {
    // The copy must come before the loop, which overwrites the current states; otherwise no press
    // could be told from a held button.
    previousInputs() = inputs();
    for (InputReferences* reference : inputReferences) inputs().Set(reference, currentFrameInputs.Get(reference));
}

bool AbstractInputController::GetButtonDown(const InputReferences* reference) const {
    const InputEvents* previous = GetPreviousInput(reference);
    // A button held for three steps is down only on the first, because from the second on the
    // previous table has it pressed too. A reference without an entry gives false.
    return previous && !previous->button && GetButton(reference);
}

bool AbstractInputController::GetButtonUp(const InputReferences* reference) const {
    const InputEvents* current = GetCurrentInput(reference);
    return current && !current->button && previousInputs().Get(reference).button;
}

bool AbstractInputController::GetButton(ButtonPress button) const {
    return AnyButton(buttons, button, [this](const InputReferences* reference) { return GetButton(reference); });
}

bool AbstractInputController::GetButtonDown(ButtonPress button) const {
    return AnyButton(buttons, button, [this](const InputReferences* reference) { return GetButtonDown(reference); });
}

bool AbstractInputController::GetButtonUp(ButtonPress button) const {
    return AnyButton(buttons, button, [this](const InputReferences* reference) { return GetButtonUp(reference); });
}

InputReferences* AbstractInputController::GetInputReference(ButtonPress button) const {
    for (InputReferences* reference : inputReferences) {
        if (reference->engineRelatedButton == button) return reference;
    }
    return nullptr;
}
