/// What status effects do to a fighter, and how each is undone.
#pragma once

#include <memory>

#include "moves/buffs/buff_info.h"

class ControlsScript;

class BaseAction {
public:
    struct State {
        /// The change is in force.
        bool OnSetBuff = false;
        /// The value that the change replaced.
        float remembered = 0;
        Handle<ControlsScript> player;
        KORDO_STATE_FIELDS(OnSetBuff, remembered)
        KORDO_UNLISTED("The fighter that the buff acts on, which its owner sets once", player)
    };
    State state;
    BuffEffectVariableData m_VariableData;

    virtual ~BaseAction() = default;

    virtual void Action(ControlsScript& /*player*/) {}
    /// Undoes the change for good.
    virtual void ActionDone() {}
    /// Undoes the change so that it can be applied again.
    virtual void ActionReduction() {}
    /// Whether it applies once, and not again and again.
    virtual bool CheckIsThisOnceBuff() const { return false; }
};

namespace BuffActionFactory {

/// Null for an unknown type.
std::unique_ptr<BaseAction> CreateBuffAction(BuffActionType actionType);

}  // namespace BuffActionFactory
