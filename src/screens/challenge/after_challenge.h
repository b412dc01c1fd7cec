/// The result of the challenge, shown over the stage.
#pragma once

#include "screens/story/battle_result_screen.h"

class AfterChallenge : public BattleResultScreen {
public:
    Handle<SceneObject> challengeComplete, challengeFail;
    Handle<Text> completeTimeM, completeTimeS, completeTimeMS;
    /// The character's best time, this attempt included.
    Handle<Text> bestTime;
    /// Comes late, so that the last blows of the fight press nothing.
    Handle<SceneObject> ButtonsGroup;
    KORDO_FIELDS_WITH_BASE(BattleResultScreen, challengeComplete, challengeFail, completeTimeM, completeTimeS,
                           completeTimeMS, bestTime, ButtonsGroup)

    void RetryBtn();

    void OnShow() override;

private:
    void OnLeaving() override;
    Routine ShowButtonsLater();
};
