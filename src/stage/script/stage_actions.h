/// The verbs of stage scripts. Each is registered once, under the name that orders call it by.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/scene_object.h"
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

    // An order with a bad parameter is logged and completes, so that its script still reaches the start of the round.

    static void ReportBadParameter(const ActionOrder& order, const std::string& key);
    /// Empty when the order lacks it.
    static std::string Text(ActionOrder& order, const std::string& key);
    /// The component on the scene object that the parameter names.
    template <class T>
    static T* NamedComponent(ActionOrder& order, const std::string& key) {
        const SceneObject* object = SceneObject::Find(Text(order, key));
        T* component = object ? object->Get<T>() : nullptr;
        if (!component) ReportBadParameter(order, key);
        return component;
    }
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
