/// A door that closes or opens over the screen when a stage script starts it.
#pragma once

#include "screens/screen_kinds.h"

class DefaultFadeInOutDoorScreen : public FadeInOutDoorScreen {
public:
    bool StartAnime = false;
    /// Seconds left on screen, and how many of them remain when the animation counts as done.
    float StayTime = 2;
    float DoneTime = 0;
    bool IsCheckedAnimationDone = false;

    bool AnimeDone() {
        if (StayTime < DoneTime) IsCheckedAnimationDone = true;
        return IsCheckedAnimationDone;
    }
};
