/// The state of a player's inputs in one step.
#pragma once

#include <utility>
#include <vector>

class InputReferences;

/// The state of one input.
struct InputEvents {
    /// Smoothed.
    float axis = 0;
    float axisRaw = 0;
    bool button = false;

    static const InputEvents Default;

    constexpr InputEvents() = default;
    constexpr explicit InputEvents(bool button) : button(button) {}
    constexpr explicit InputEvents(float axis) : InputEvents(axis, axis) {}
    constexpr InputEvents(float axis, float axisRaw) : InputEvents(axis, axisRaw, axisRaw != 0) {}
    constexpr InputEvents(float axisRaw, bool button) : axisRaw(axisRaw), button(button) {}
    constexpr InputEvents(float axis, float axisRaw, bool button) : axis(axis), axisRaw(axisRaw), button(button) {}

    bool operator==(const InputEvents&) const = default;
};
inline constexpr InputEvents InputEvents::Default{};

/// States by input reference. References are compared by identity and kept in the order in which they were added.
class InputTable {
public:
    using Entry = std::pair<InputReferences*, InputEvents>;

    /// Null when the table has no such reference.
    const InputEvents* Find(const InputReferences* reference) const {
        for (const Entry& entry : entries) {
            if (entry.first == reference) return &entry.second;
        }
        return nullptr;
    }
    /// `InputEvents::Default` when the table has no such reference.
    InputEvents Get(const InputReferences* reference) const {
        const InputEvents* found = Find(reference);
        return found ? *found : InputEvents::Default;
    }
    void Set(InputReferences* reference, InputEvents events) {
        for (Entry& entry : entries) {
            if (entry.first != reference) continue;
            entry.second = events;
            return;
        }
        entries.emplace_back(reference, events);
    }
    /// Keeps the references and puts them all at rest.
    void Release() {
        for (Entry& entry : entries) entry.second = InputEvents::Default;
    }
    void Clear() { entries.clear(); }

    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const InputTable&) const = default;

private:
    std::vector<Entry> entries;
};
