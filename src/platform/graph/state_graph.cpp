/*
 * Keeps the index of the active state and moves it when an event or a direct request names a
 * target. Both ways end in Enter, which runs the state's content calls first and its code hook
 * last. The index is -1 until the first state is entered, and a graph without states stays there.
 */
#include "platform/graph/state_graph.h"

#include <algorithm>

#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

namespace {

template <class Value>
bool SetVariable(std::map<std::string, Value>& variables, const std::string& name, Value value) {
    const auto found = variables.find(name);
    if (found == variables.end()) return false;
    found->second = value;
    return true;
}

}  // namespace

void StateGraph::SendEvent(const std::string& event) {
    // An event may arrive before OnStart; the first state is then entered here, and its own
    // transitions answer the event.
    EnterFirstStateOnce();
    if (!HasIndex(states, active)) return;
    const auto& transitions = states[active].transitions;
    if (const auto found = transitions.find(event); found != transitions.end()) SetState(found->second);
}

void StateGraph::SetState(const std::string& name) {
    const auto found = std::find_if(states.begin(), states.end(), [&](const State& s) { return s.name == name; });
    if (found == states.end()) {
        Log::WarningOnce("The graph on {} has no state \"{}\"", Object().Path(), name);
        return;
    }
    Enter(static_cast<int>(found - states.begin()));
}

std::string_view StateGraph::ActiveStateName() const {
    return HasIndex(states, active) ? std::string_view(states[active].name) : std::string_view();
}

bool StateGraph::SetFlag(const std::string& name, bool value) { return SetVariable(flags, name, value); }
bool StateGraph::SetNumber(const std::string& name, float value) { return SetVariable(numbers, name, value); }

void StateGraph::OnStart() { EnterFirstStateOnce(); }

void StateGraph::OnFrame() {
    if (HasIndex(states, active)) states[active].update();
}

void StateGraph::EnterFirstStateOnce() {
    if (active < 0 && !states.empty()) Enter(0);
}

void StateGraph::Enter(int index) {
    active = index;
    for (const Call& call : states[index].onEnter) {
        call.Invoke();
        // A call may itself have moved the graph on. The remaining calls and the hook of the state
        // left behind must then not run.
        if (active != index) return;
    }
    states[index].enter();
}
