/*
 * Listens to the animation event between OnEnable and OnDisable, and asks at each call whether to
 * advance and by which clock.
 */
#include "platform/animation/animated.h"

#include "platform/scene/main_loop.h"
#include "platform/scene/time.h"

void Animated::OnEnable() {
    subscription = MainLoop::OnAnimate.Subscribe(this, [this] {
        if (IsRunning()) Advance(unscaledTime ? Time::RealDelta() : Time::Delta());
    });
}

void Animated::OnDisable() { MainLoop::OnAnimate.Unsubscribe(subscription); }
