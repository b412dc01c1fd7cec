/// Keeps the running routines and resumes those whose wait is over.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/component.h"

class Scheduler {
public:
    enum class Phase { FixedStep, Frame, EndOfFrame };

    static Scheduler& Instance();

    RoutineId Start(Component& owner, Routine routine);
    /// Stops one of the owner's routines, or with no id all of them. One that is running ends at its next wait.
    void Stop(const Component& owner, RoutineId id = 0);
    void Resume(Phase phase);
    /// Frees the routines that have ended or were stopped.
    void DropEnded();

private:
    struct Entry {
        RoutineId id;
        Handle<Component> owner;
        Routine routine;
        std::int64_t lastFrame = 0;
        bool ended = false;
    };

    static bool IsDue(const Entry& entry, Phase phase);
    static void RunSlice(Entry& entry);

    std::vector<std::shared_ptr<Entry>> entries;
    RoutineId lastId = 0;
};
