/// The story's screens that only play: the opening, the scenes around the boss, and a short blank.
#pragma once

#include "screens/story/scored_story_screen.h"

/// Goes on when its animation says so, or when either player presses Start.
class StoryPictureScreen : public ScoredStoryScreen {
public:
    /// For the template's animation to set when it has played.
    bool DoGoToNextScreen = false;
    KORDO_FIELDS_WITH_BASE(ScoredStoryScreen, DoGoToNextScreen)

    void OnShow() override;
    void OnFixedStep() override;

protected:
    /// Runs from the show until the screen goes on.
    virtual Routine ShowScreen();
    bool IsOver() const { return DoGoToNextScreen || isStartPressed; }

    bool isStartPressed = false;
};

/// Waits while the kept online room asks a question, and leaves the rest to the room if the answer is yes.
class CustomStoryModeOpening : public StoryPictureScreen {
protected:
    Routine ShowScreen() override;
};

class CustomStoryModeBossFightScreen : public StoryPictureScreen {};
class CustomStoryModeBossFightEndScreen : public StoryPictureScreen {};

/// Goes on almost at once.
class CustomStoryModeFadeScreen : public StoryPictureScreen {
protected:
    Routine ShowScreen() override;
};
