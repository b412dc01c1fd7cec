/// Walks a fixed list of screens for a menu entry, as a simpler alternative to the menu graph.
#pragma once

#include <vector>

#include "core/menu_flow.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class KordoScreen;

KORDO_ENUM(AfterDoneAct, GoNext, End);

struct ProcessAct {
    Template<KordoScreen> m_screen;
    AfterDoneAct afterDoneAct = AfterDoneAct::GoNext;
    bool isDone = false;
    KORDO_FIELDS(m_screen, afterDoneAct, isDone)
};

struct SettingUIProcess {
    MenuOptions m_gamemode = MenuOptions::Versus;
    std::vector<ProcessAct> actionProcess;
    KORDO_FIELDS(m_gamemode, actionProcess)
};

class UIProcessControl : public Component {
public:
    SettingUIProcess versusSettingUIProcess, arcadeSettingUIProcess, trainingSettingUIProcess, storeSettingUIProcess,
        optionSettingUIProcess;
    KORDO_FIELDS(versusSettingUIProcess, arcadeSettingUIProcess, trainingSettingUIProcess, storeSettingUIProcess,
                 optionSettingUIProcess)

    SettingUIProcess* nowSettingUIProcess = nullptr;
    bool inited = false;
    int nowProcessStep = 0;
    bool allStepDone = false;

    /// Selects the entry's process and starts to walk it.
    void Init(MenuOptions UISelection);
    void SetUISelection(MenuOptions UISelection);
    /// Marks the current step done.
    void NextStep();
    void OnExitProcessControl();

    void OnFixedStep() override;

private:
    ProcessAct* CurrentStep() const;
};
