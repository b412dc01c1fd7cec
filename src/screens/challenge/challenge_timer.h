/// The stopwatch on the HUD of the boss battle. It counts real time.
#pragma once

#include "platform/scene/component.h"

class Text;

class ChallengeTimer : public Component {
public:
    /// Minutes, seconds and hundredths.
    Handle<Text> TimerTextM, TimerTextS, TimerTextMs;
    KORDO_FIELDS(TimerTextM, TimerTextS, TimerTextMs)

    /// Seconds.
    float timer = 0;
    bool startCounting = false;

    /// With `isPauseStart` it only resumes: a watch that has not run yet stays still.
    void StartTimer(bool isPauseStart);
    /// Stops, and leaves the time and the outcome for the result screen. A completed time is offered as the best of
    /// player 1's character.
    void TimerEnd(bool isComplete);

    void OnStart() override;
    void OnFrame() override;
};
