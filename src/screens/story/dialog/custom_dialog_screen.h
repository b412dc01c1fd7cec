/// The story screen of a conversation. The DialogController beside it has the pages.
#pragma once

#include "screens/story/scored_story_screen.h"

class CustomDialogScreen : public ScoredStoryScreen {
public:
    /// The conversation has been read, or skipped.
    void DialogIsFinish() { GoToNextScreen(); }

    void OnShow() override;
};
