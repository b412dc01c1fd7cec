/// Routines: procedures that wait. A component starts one; it runs its first slice at once and dies with its owner or
/// when the owner's object is deactivated.
///
///     Routine Door::OpenLater(float delay) {
///         co_await Wait::Seconds(delay);
///         co_await Swing();  // another routine, run to its end
///     }
///
/// Take parameters by value, and never write a routine as a capturing lambda: both would dangle after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

/// What a routine waits for.
struct Wait {
    enum class Kind { Frame, FixedStep, EndOfFrame, GameTime, RealTime, Condition };

    static Wait NextFrame() { return {Kind::Frame, 0, {}}; }
    static Wait NextFixedStep() { return {Kind::FixedStep, 0, {}}; }
    /// After drawing.
    static Wait EndOfFrame() { return {Kind::EndOfFrame, 0, {}}; }
    /// Game time, which stops with the time scale. At least until the next frame.
    static Wait Seconds(float seconds);
    static Wait RealSeconds(float seconds);
    /// Tested once per frame, from the next frame on.
    static Wait Until(std::function<bool()> condition) { return {Kind::Condition, 0, std::move(condition)}; }

    Kind kind = Kind::Frame;
    double deadline = 0;
    std::function<bool()> condition;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    /// Runs until the next wait or the end.
    void Resume();
    bool IsDone() const { return frame.done(); }
    /// What the innermost running routine waits for.
    const Wait& Waiting() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}
    std::coroutine_handle<promise_type> frame;
};

struct Routine::promise_type {
    Wait waiting;
    /// The routine that this one awaits, if any.
    Routine inner{nullptr};

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    std::suspend_always await_transform(const Wait& wait) {
        waiting = wait;
        return {};
    }
    std::suspend_always await_transform(Routine&& routine) {
        inner = std::move(routine);
        return {};
    }
};

/// Names a started routine; 0 names none.
using RoutineId = unsigned long long;
