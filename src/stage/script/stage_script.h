/// Stage scripts: chains of action orders, such as the one that plays a battle's intros.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/enum.h"
#include "platform/base/fields.h"
#include "platform/content/asset.h"

class StageAction;

/// Parameters by name. Actions parse numbers from the text.
using ActionParametersDictionary = std::map<std::string, std::string>;

struct ActionOrder {
    KORDO_NESTED_ENUM(ActionState, ACtionStart, ActionWork, ActionEnd, ActionComplete, ActionInviald);
    /// As `NextID`, and as an index: no order follows.
    static constexpr int End = 999;

    int ID = 0;
    std::string ActionName;
    int NextID = 0;
    /// Copies of the order share the table, so a change made while a script runs outlasts that run.
    std::shared_ptr<ActionParametersDictionary> SerializableParameters = std::make_shared<ActionParametersDictionary>();
    KORDO_FIELDS(ID, ActionName, NextID, SerializableParameters)

    ActionState CurrentState = ActionState::ACtionStart;

    ActionParametersDictionary& ActionParameters();
};

class StageScript {
public:
    int StageScriptID = 0;
    std::vector<ActionOrder> ActionOrders;
    KORDO_FIELDS(StageScriptID, ActionOrders)

    struct State {
        int m_CurrentActionIndex = 0;
        int m_NextActionIndex = ActionOrder::End;
        bool IsScriptEnd = false;
        KORDO_STATE_FIELDS(m_CurrentActionIndex, m_NextActionIndex, IsScriptEnd)
    };
    State state;

    /// Goes to the first order. The orders keep their states.
    void Start();
    /// Advances the current order, and moves on when it is complete.
    void Step();
    void GetNextIndex();
    void SwitchAction();

    /// Each is null when there is no such order, or no action of its name.
    ActionOrder* GetActionOrderByID(int id);
    ActionOrder* CurrentActionOrder();
    StageAction* CurrentAction() const { return ActionAt(state.m_CurrentActionIndex); }
    StageAction* NextAction() const { return ActionAt(state.m_NextActionIndex); }

private:
    StageAction* ActionAt(int index) const;

    StageAction* CurrentActionCache = nullptr;
};

using StageScriptDictionary = std::map<std::string, StageScript>;

class StageScriptInfo : public Asset {
public:
    StageScriptDictionary StageScripts;
    KORDO_FIELDS(StageScripts)
};
