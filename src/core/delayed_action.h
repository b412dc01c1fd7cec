/// Actions that wait for a number of steps, and the list that counts them down.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/action.h"
#include "platform/base/fields.h"

struct DelayedAction {
    DelayedAction() = default;
    DelayedAction(Action action, int steps, bool isFreeze = false)
        : action(std::move(action)), steps(steps), isFreeze(isFreeze) {}

    Action action;
    /// It runs on the pass that brings this to 0 or below.
    int steps = 0;
    bool isFreeze = false;
    KORDO_FIELDS(action, steps)
};

/// A copyable list of waiting actions. An action may add to, remove from, clear or replace the list that runs it.
class DelayedActionList {
public:
    /// Whether an action still finds itself in the list while it runs.
    enum class Removal { BeforeRunning, AfterRunning };

    void Add(DelayedAction action);
    void Clear() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }
    int Count() const { return static_cast<int>(entries.size()); }
    /// The first entry with an equal action. Valid until the list changes.
    DelayedAction* Find(const Action& action);
    /// Removes the first entry with an equal action, if there is one.
    void Remove(const Action& action);

    /// One pass, from the last entry to the first, over the entries that are there when it begins and stay.
    void CountDown(Removal removal);

    struct Entry : DelayedAction {
        /// Rises along the list, and tells equal actions apart.
        std::uint64_t serial = 0;
    };
    const std::vector<Entry>& Entries() const { return entries; }

    KORDO_FIELDS(entries)

private:
    Entry* LastBefore(std::uint64_t serial);
    void RemoveEntry(std::uint64_t serial);

    static inline std::uint64_t nextSerial = 0;
    std::vector<Entry> entries;
};
