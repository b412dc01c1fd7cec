/// A state machine with named states, events and variables. Menus and stages carry one, and code that knows only
/// those names signals it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/action.h"
#include "platform/scene/call.h"
#include "platform/scene/component.h"

class StateGraph : public Component {
public:
    struct State {
        std::string name;
        /// From the name of an event to the name of the state that it leads to.
        std::map<std::string, std::string> transitions;
        /// What content does on entering the state.
        std::vector<Call> onEnter;
        KORDO_STATE_FIELDS(name, transitions, onEnter)

        /// What code does on entering, and once per frame while in the state, also during a pause.
        Action enter, update;
        KORDO_UNLISTED("Hooks that code sets on the graph; no content or copy carries them", enter, update)
    };

    /// The first one is entered when the component starts, or at the first event if that comes earlier.
    std::vector<State> states;
    std::map<std::string, bool> flags;
    std::map<std::string, float> numbers;
    KORDO_FIELDS(states, flags, numbers)

    /// Follows the current state's transition for the event; without one nothing happens.
    void SendEvent(const std::string& event);
    /// Enters the state, even if it is the current one. An unknown name is logged.
    void SetState(const std::string& name);
    /// Empty before the first state is entered.
    std::string_view ActiveStateName() const;

    /// False, changing nothing, when the graph has no such variable.
    bool SetFlag(const std::string& name, bool value);
    bool SetNumber(const std::string& name, float value);

    void OnStart() override;
    void OnFrame() override;

private:
    void EnterFirstStateOnce();
    void Enter(int index);

    int active = -1;
};
