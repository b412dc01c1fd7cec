/*
 * Keeps waiting actions in the order of their serials and runs those whose steps are used up. Add
 * appends with a fresh serial, and CountDown and RemoveEntry address entries by it, so equal
 * actions stay distinct.
 */
#include "core/delayed_action.h"

#include <algorithm>

void DelayedActionList::Add(DelayedAction action) { entries.push_back({std::move(action), nextSerial++}); }

DelayedAction* DelayedActionList::Find(const Action& action) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.action == action; });
    return found == entries.end() ? nullptr : &*found;
}

void DelayedActionList::Remove(const Action& action) {
    if (const DelayedAction* found = Find(action)) RemoveEntry(static_cast<const Entry*>(found)->serial);
}

void DelayedActionList::CountDown(Removal removal) {
    // Walking by serial rather than by position is what makes it safe for an action to change the list.
    std::uint64_t serial = nextSerial;
    while (Entry* entry = LastBefore(serial)) {
        serial = entry->serial;
        // With 3 steps, two passes lower the count to 1 and the third runs the action; 0 and 1
        // both run on the next pass.
        if (entry->steps > 1) {
            --entry->steps;
            continue;
        }
        entry->steps = 0;
        // A copy, because the entry may be removed or moved before or during the call.
        const Action action = entry->action;
        if (removal == Removal::BeforeRunning) RemoveEntry(serial);
        action();
        if (removal == Removal::AfterRunning) RemoveEntry(serial);
    }
}

DelayedActionList::Entry* DelayedActionList::LastBefore(std::uint64_t serial) {
    // Binary search, which relies on serials rising along the list.
    const auto end =
        std::partition_point(entries.begin(), entries.end(), [=](const Entry& entry) { return entry.serial < serial; });
    return end == entries.begin() ? nullptr : &*std::prev(end);
}

void DelayedActionList::RemoveEntry(std::uint64_t serial) {
    std::erase_if(entries, [=](const Entry& entry) { return entry.serial == serial; });
}
