/// The base of the animation players: while running, they advance once a frame, between OnFrame and OnLateFrame.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

class Animated : public Component {
public:
    /// Follows real time, so that it also moves while the game is paused.
    bool unscaledTime = false;
    KORDO_FIELDS(unscaledTime)

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Advance(float seconds) = 0;

private:
    SubscriptionId subscription = 0;
};
