/// The credits, rolling and still.
#pragma once

#include "screens/story/scored_story_screen.h"

class Animator;

/// Rolls faster while anything is held, and leaves for the main menu by itself.
class CustomCreditsScreen : public ScoredStoryScreen {
public:
    Handle<Animator> _animator;
    float SpeedUp = 2;
    /// Seconds from the end of the roll to the menu.
    float DelayGoMenuTime = 3;
    /// What rolls, and the local height at which it has ended.
    Handle<SceneObject> BackObj;
    float EndPosition = 0;
    KORDO_FIELDS_WITH_BASE(ScoredStoryScreen, _animator, SpeedUp, DelayGoMenuTime, BackObj, EndPosition)

    bool isGoMenu = false;

    /// Leaves without waiting for the end.
    void Skip() { StartRoutine(WaitToGoMenu(0)); }
    /// Also waits while the kept online room asks a question, and stays if the answer is yes.
    Routine WaitToGoMenu(float time);

    void DoFixedUpdate(const InputTable&, const InputTable&, const InputTable&, const InputTable&) override;
};

class CreditsScreen : public KordoScreen {
public:
    void GoToMainMenuScreen();
};
