/// The first screen after start-up: two notices, one after the other, and then the title.
#pragma once

#include "input/ui/kordo_screen.h"

class StatementScreen : public KordoScreen {
public:
    /// Seconds from the end of the second notice to the title. Any key cuts it short.
    float delayFadeOutTime = 8;
    Handle<SceneObject> firstStatementScreen, SecondScreen;
    KORDO_FIELDS_WITH_BASE(KordoScreen, delayFadeOutTime, firstStatementScreen, SecondScreen)

    /// The title has been asked for.
    bool isFadeOut = false;

    void OnStart() override;
    void OnFrame() override;

private:
    Routine HideNotices();
};
