/*
 * Keeps game time as a sum of capped, scaled frame lengths, apart from real time read off a clock.
 * BeginFrame adds to both the total and the uncovered remainder, which TakeStep then uses up in
 * fixed steps. TakeStep must be called until it returns false, since that also switches Now and
 * Delta back from the step to the frame.
 */
#include "platform/scene/time.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/scene/timeline.h"

namespace {

class MachineClock final : public Clock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

Timeline StartOn(const Clock* clock) {
    static const auto* const machineClock = new MachineClock;
    if (!clock) clock = machineClock;
    return {.clock = clock, .origin = clock->Now()};
}

}  // namespace

Timeline& Timeline::Instance() {
    static Timeline timeline = StartOn(nullptr);
    return timeline;
}

void Timeline::BeginFrame() {
    const double now = Real();
    realDelta = now - std::exchange(frameReal, now);
    // The cap comes before the scale: a 0.5 s frame at scale 2 adds 0.667 s, while realDelta stays
    // 0.5.
    gameDelta = IsHeld() ? 0 : std::min(realDelta, Time::LongestFrame) * scale;
    game += gameDelta;
    unstepped += gameDelta;
    ++frameCount;
}

bool Timeline::TakeStep() {
    inStep = scale > 0 && fixedStep > 0 && unstepped + Tolerance >= fixedStep;
    // The tolerance can grant a step slightly too early, which would leave a negative remainder.
    if (inStep) unstepped = std::max(0.0, unstepped - fixedStep);
    return inStep;
}

namespace Time {

float Now() { return static_cast<float>(Timeline::Instance().Game()); }

float Delta() {
    const Timeline& timeline = Timeline::Instance();
    return timeline.inStep ? timeline.fixedStep : static_cast<float>(timeline.gameDelta);
}

float Real() { return static_cast<float>(Timeline::Instance().Real()); }

float RealDelta() { return static_cast<float>(Timeline::Instance().realDelta); }

float FixedStep() { return Timeline::Instance().fixedStep; }

void SetFixedStep(float seconds) { Timeline::Instance().fixedStep = seconds; }

float Scale() { return Timeline::Instance().scale; }

void SetScale(float scale) { Timeline::Instance().scale = std::max(0.0f, scale); }

void SetHeld(bool held) { Timeline::Instance().held = held; }

bool IsHeld() { return Timeline::Instance().IsHeld(); }

void SetFocused(bool focused) { Timeline::Instance().focused = focused; }

std::int64_t FrameCount() { return Timeline::Instance().frameCount; }

// Replaces the whole state, so the step length, frame count, hold and focus also return to their
// defaults.
void UseClock(const Clock* clock) { Timeline::Instance() = StartOn(clock); }

}  // namespace Time
