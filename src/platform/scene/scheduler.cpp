/*
 * Runs routines in slices, each lasting until the routine's next wait. Start runs the first slice
 * at once, and Resume continues the entries whose wait is over in the given phase. Stopping or
 * finishing only sets a flag, which DropEnded acts on later, so a routine can end itself or others
 * while the list is being walked.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/timeline.h"

Scheduler& Scheduler::Instance() {
    static auto* const scheduler = new Scheduler;
    return *scheduler;
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    // Ids count from 1, which leaves 0 free to mean all routines in Stop.
    const auto entry = std::make_shared<Entry>(Entry{++lastId, &owner, std::move(routine)});
    entries.push_back(entry);
    RunSlice(*entry);
    return entry->id;
}

void Scheduler::Stop(const Component& owner, RoutineId id) {
    for (const auto& entry : entries) {
        if (entry->owner == &owner && (id == 0 || entry->id == id)) entry->ended = true;
    }
}

void Scheduler::Resume(Phase phase) {
    if (entries.empty()) return;
    // A copy, because a slice may start routines and so grow the list.
    for (const auto& entry : std::vector(entries)) {
        if (IsDue(*entry, phase)) RunSlice(*entry);
    }
    DropEnded();
}

void Scheduler::DropEnded() {
    // Freeing a routine runs destructors that may start others, so the list is settled first.
    const std::vector<std::shared_ptr<Entry>> all = entries;
    std::erase_if(entries, [](const auto& entry) { return entry->ended || !entry->owner; });
}

bool Scheduler::IsDue(const Entry& entry, Phase phase) {
    if (entry.ended || !entry.owner || entry.owner->IsBeingDestroyed()) return false;
    const Timeline& timeline = Timeline::Instance();
    const Wait& wait = entry.routine.Waiting();
    // A routine started or resumed in frame 7 passes this test from frame 8 on. Fixed-step waits
    // ignore it and may resume several times a frame.
    const bool isNewFrame = phase == Phase::Frame && entry.lastFrame != timeline.frameCount;
    switch (wait.kind) {
        case Wait::Kind::FixedStep: return phase == Phase::FixedStep;
        case Wait::Kind::EndOfFrame: return phase == Phase::EndOfFrame;
        case Wait::Kind::Frame: return isNewFrame;
        case Wait::Kind::GameTime: return isNewFrame && timeline.HasPassed(wait.deadline);
        case Wait::Kind::RealTime: return isNewFrame && timeline.Real() + Timeline::Tolerance >= wait.deadline;
        case Wait::Kind::Condition: return isNewFrame && wait.condition();
    }
    return false;
}

void Scheduler::RunSlice(Entry& entry) {
    entry.lastFrame = Timeline::Instance().frameCount;
    entry.routine.Resume();
    if (entry.routine.IsDone()) entry.ended = true;
}
