/// An event of a widget: the calls that its template wired up, then the listeners that code added.
#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/fields.h"
#include "platform/scene/call.h"

class Node;
class Reader;

/// The authored half. Content writes it as one call or a list of calls.
struct WiredCalls {
    std::vector<Call> calls;

    void ReadFrom(const Node& node, Reader& reader);
    Node ToNode() const;
    /// Lets a copied template's calls follow their targets into the copy.
    KORDO_FIELDS(calls)

protected:
    void Run() const { RunWith({}); }
    void Run(bool value) const { RunWith(value ? "true" : "false"); }
    void Run(int value) const { RunWith(std::to_string(value)); }
    void Run(float value) const;
    void Run(const std::string& value) const { RunWith(value); }

private:
    void RunWith(const std::string& value) const;
};

/// Subscribe as to any Event; Clear() drops the listeners and keeps the wired calls. A copy has no listeners.
template <class... Value>
class WidgetEvent : public WiredCalls, public Event<Value...> {
public:
    WidgetEvent() = default;
    WidgetEvent(const WidgetEvent& other) : WiredCalls(other), Event<Value...>() {}
    WidgetEvent& operator=(const WidgetEvent& other) {
        calls = other.calls;
        return *this;
    }
    ~WidgetEvent() = default;

    void Invoke(Value... value) const {
        Run(value...);
        this->Raise(value...);
    }
};
