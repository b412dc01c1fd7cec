/// The state behind Time, which the main loop advances.
#pragma once

#include <cstdint>

#include "platform/base/application.h"
#include "platform/scene/time.h"

struct Timeline {
    /// Absorbs rounding, so that sixty frames of 1/60 s make exactly sixty steps and one second.
    static constexpr double Tolerance = 1e-6;

    static Timeline& Instance();

    double Real() const { return clock->Now() - origin; }
    /// Game time as the running frame or step sees it.
    double Game() const { return inStep ? game - unstepped : game; }
    bool HasPassed(double gameTime) const { return Game() + Tolerance >= gameTime; }
    bool IsHeld() const { return held || (!focused && !Application::runInBackground); }

    void BeginFrame();
    /// Takes one step's length of the game time that is not yet covered, if there is that much.
    bool TakeStep();

    const Clock* clock = nullptr;
    double origin = 0;
    double frameReal = 0;
    double realDelta = 0;
    double game = 0;
    double gameDelta = 0;
    double unstepped = 0;
    float fixedStep = 1.0f / 60;
    float scale = 1;
    std::int64_t frameCount = 0;
    bool held = false;
    bool focused = true;
    bool inStep = false;
};
