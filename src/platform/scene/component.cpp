/*
 * Passes a component's requests on to the World, which handles activity and destruction, and to
 * the Scheduler, which runs its routines.
 */
#include "platform/scene/component.h"

#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

void Component::SetEnabled(bool value) {
    // Before the component is attached and created, a change is merely recorded.
    if (std::exchange(enabled, value) != value && object && created) World::Instance().Refresh(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    // Asks about the object, not the component, so a disabled component can still start one.
    return object->IsActive() ? Scheduler::Instance().Start(*this, std::move(routine)) : 0;
}

void Component::StopRoutine(RoutineId id) {
    if (id != 0) Scheduler::Instance().Stop(*this, id);
}

void Component::StopAllRoutines() { Scheduler::Instance().Stop(*this); }

void Component::Destroy() { World::Instance().Doom(*this); }

bool Component::IsBeingDestroyed() const { return doomed || object->IsBeingDestroyed(); }
