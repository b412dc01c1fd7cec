/*
 * Walks through a script's orders by their NextID, not by their place in the list. Step passes the
 * current order to its cached action, and SwitchAction moves on once the order is complete. The
 * following index is worked out on arrival at an order, so a later change of its NextID has no
 * effect on that visit.
 */
#include "stage/script/stage_script.h"

#include <algorithm>

#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "stage/script/stage_controller.h"

ActionParametersDictionary& ActionOrder::ActionParameters() {
    if (!SerializableParameters) SerializableParameters = std::make_shared<ActionParametersDictionary>();
    return *SerializableParameters;
}

void StageScript::Start() {
    // The end flag and the orders' states are not touched, so an ended script has to be reset
    // before this.
    state.m_NextActionIndex = 0;
    SwitchAction();
}

void StageScript::Step() {
    ActionOrder* order = CurrentActionOrder();
    if (state.IsScriptEnd || !order || !CurrentActionCache) return;
    CurrentActionCache->Update(*order);
    if (order->CurrentState == ActionOrder::ActionState::ActionInviald) {
        // The script stays on this order, and further steps do not start it again.
        Log::WarningOnce("Something is error when run [{}] of stage action", order->ActionName);
    } else if (order->CurrentState == ActionOrder::ActionState::ActionComplete) {
        SwitchAction();
    }
}

void StageScript::GetNextIndex() {
    const ActionOrder* order = CurrentActionOrder();
    if (!order) {
        state.IsScriptEnd = true;
        return;
    }
    // With ids 10, 20 and 30 in the list, a NextID of 30 gives index 2. An id that no order has
    // ends the script just as End does.
    const ActionOrder* next = order->NextID == ActionOrder::End ? nullptr : GetActionOrderByID(order->NextID);
    state.m_NextActionIndex = next ? static_cast<int>(next - ActionOrders.data()) : ActionOrder::End;
}

void StageScript::SwitchAction() {
    state.m_CurrentActionIndex = state.m_NextActionIndex;
    // Must follow the change of index and come before GetNextIndex, which reads the new current
    // order.
    CurrentActionCache = CurrentAction();
    if (CurrentActionCache) {
        GetNextIndex();
    } else {
        state.IsScriptEnd = true;
    }
}

ActionOrder* StageScript::GetActionOrderByID(int id) {
    // If an id occurs twice, the first order wins.
    const auto found = std::find_if(ActionOrders.begin(), ActionOrders.end(),
                                    [id](const ActionOrder& order) { return order.ID == id; });
    return found == ActionOrders.end() ? nullptr : &*found;
}

ActionOrder* StageScript::CurrentActionOrder() {
    return HasIndex(ActionOrders, state.m_CurrentActionIndex) ? &ActionOrders[state.m_CurrentActionIndex] : nullptr;
}

StageAction* StageScript::ActionAt(int index) const {
    if (!HasIndex(ActionOrders, index)) return nullptr;
    const auto& actions = StageController::Instance().StageBuilderInstance.StageActions;
    const auto found = actions.find(ActionOrders[index].ActionName);
    // An unregistered name gives null, like an index outside the list, and SwitchAction then ends
    // the script without a log entry.
    return found == actions.end() ? nullptr : found->second.get();
}
