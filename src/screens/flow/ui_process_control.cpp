/*
 * Moves through the steps of the selected process, at most one per fixed step. `NextStep` only
 * marks the current step; the following `OnFixedStep` sees the mark and creates the next screen,
 * until an `End` step or the last one finishes the walk. `OnExitProcessControl` puts the index
 * back to 0.
 */
#include "screens/flow/ui_process_control.h"

#include "input/ui/kordo_screen.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/scene/instantiate.h"

void UIProcessControl::Init(MenuOptions UISelection) {
    SetUISelection(UISelection);
    inited = true;
}

void UIProcessControl::SetUISelection(MenuOptions UISelection) {
    switch (UISelection) {
        case MenuOptions::Versus: nowSettingUIProcess = &versusSettingUIProcess; break;
        case MenuOptions::Arcade: nowSettingUIProcess = &arcadeSettingUIProcess; break;
        case MenuOptions::Training: nowSettingUIProcess = &trainingSettingUIProcess; break;
        case MenuOptions::Store: nowSettingUIProcess = &storeSettingUIProcess; break;
        case MenuOptions::Option: nowSettingUIProcess = &optionSettingUIProcess; break;
        // An entry without a process leaves `CurrentStep` null, so the walk stands still.
        default: nowSettingUIProcess = nullptr; break;
    }
}

void UIProcessControl::NextStep() {
    if (ProcessAct* step = CurrentStep()) step->isDone = true;
}

void UIProcessControl::OnExitProcessControl() {
    inited = allStepDone = false;
    nowProcessStep = 0;
}

void UIProcessControl::OnFixedStep() {
    if (!inited) return;
    if (allStepDone) return Log::Info("Done");
    const ProcessAct* step = CurrentStep();
    if (!step) return;
    // `CurrentStep` was not null, so the list has a last element. That step ends the walk without
    // waiting for `isDone`.
    const bool isLast = step == &nowSettingUIProcess->actionProcess.back();
    if (!isLast && !step->isDone) return;
    if (isLast || step->afterDoneAct == AfterDoneAct::End) {
        allStepDone = true;
        return;
    }
    ++nowProcessStep;
    // Exists for certain, as the last step has been ruled out.
    Instantiate(CurrentStep()->m_screen, &Object());
}

ProcessAct* UIProcessControl::CurrentStep() const {
    const bool exists = nowSettingUIProcess && HasIndex(nowSettingUIProcess->actionProcess, nowProcessStep);
    return exists ? &nowSettingUIProcess->actionProcess[nowProcessStep] : nullptr;
}
