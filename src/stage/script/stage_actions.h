/// The verbs of stage scripts. Each is registered once, under the name that orders call it by.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "stage/script/stage_script.h"

class StageAction {
public:
    virtual ~StageAction() = default;

    /// Takes the order as far through start, work and end as it will go in this step.
    void Update(ActionOrder& order);

    /// False makes the order invalid, and its script stays on it.
    virtual bool OnStart(ActionOrder& /*actionOrder*/) { return true; }
    /// True when the work is done.
    virtual bool OnUpdate(ActionOrder& /*actionOrder*/) { return true; }
    virtual bool OnEnd() { return true; }
};

/// The least that an action can be: it completes in the step it starts. It is not registered.
class ExampleStageAction : public StageAction {};

class StageBuilder {
public:
    StageBuilder() { RegisterAllAction(); }

    std::map<std::string, std::unique_ptr<StageAction>> StageActions;

    /// Registers the built-in scripts with the stage controller.
    void ReadData();

private:
    void RegisterAllAction();
};

/// For a state graph to call when it enters a state: releases a "WaitForFSM" order.
class SetStageActionOrderParameter : public Component {
public:
    std::string StageScriptName;
    int StageActionOrderID = 0;
    /// Releases the script's current order, whatever its id.
    bool IsUseCurrActionOrder = false;
    KORDO_FIELDS(StageScriptName, StageActionOrderID, IsUseCurrActionOrder)

    void OnEnter();
};
