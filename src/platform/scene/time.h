/// Game time, real time and the clock that both come from.
#pragma once

#include <cstdint>

/// The source of time, in seconds from any fixed moment.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

/// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    double Now() const override { return now; }
    void Advance(double seconds) { now += seconds; }

private:
    double now = 0;
};

namespace Time {

/// A longer frame moves game time on by only this much, since catching up with it would stall the next frame in turn.
constexpr double LongestFrame = 1.0 / 3;

/// Game time in seconds at the start of this frame or step. It follows the time scale.
float Now();
/// Game time since the last frame; inside a fixed step, the step's length.
float Delta();
/// Seconds since start-up, read from the clock at the call.
float Real();
/// Real time since the last frame.
float RealDelta();
/// The length of a fixed step: 1/60 s until set.
float FixedStep();
void SetFixedStep(float seconds);
/// How fast game time runs. It changes how often fixed steps run, never their length; at 0 none run.
float Scale();
void SetScale(float scale);
/// Stops game time whatever the scale, which stays as the game has set it.
void SetHeld(bool held);
/// Whether game time stands still for either reason.
bool IsHeld();
/// Whether the window has the focus. Without it game time stands still, unless the program runs in the background.
void SetFocused(bool focused);
std::int64_t FrameCount();

/// Restarts time from zero at scale 1 on that clock, which must outlive its use. Null means the machine's clock.
void UseClock(const Clock* clock);

}  // namespace Time
