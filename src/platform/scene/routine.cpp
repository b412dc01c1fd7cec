/*
 * Turns delays into absolute deadlines and drives nested routines from the outermost one inward.
 */
#include "platform/scene/routine.h"

#include "platform/scene/timeline.h"

Wait Wait::Seconds(float seconds) { return {Kind::GameTime, Timeline::Instance().Game() + seconds, {}}; }

Wait Wait::RealSeconds(float seconds) { return {Kind::RealTime, Timeline::Instance().Real() + seconds, {}}; }

void Routine::Resume() {
    Routine& inner = frame.promise().inner;
    // Loops because a resumed routine may await another, whose first slice must run at once. A
    // finished inner routine is dropped before its caller goes on.
    do {
        if (inner.frame) {
            inner.Resume();
            if (!inner.IsDone()) return;
            inner = Routine(nullptr);
        }
        frame.resume();
    } while (inner.frame);
}

const Wait& Routine::Waiting() const {
    const promise_type& promise = frame.promise();
    return promise.inner.frame ? promise.inner.Waiting() : promise.waiting;
}
