/// After a lost story battle: watch a video to fight again, or let the run end.
#pragma once

#include "screens/story/battle_result_screen.h"

class CustomArcadeContinueScreen : public BattleResultScreen {
public:
    Ref<AudioClip> GameOverFX;
    Handle<SceneObject> mainUI, GameOverUI, GetRewardUI;
    KORDO_FIELDS_WITH_BASE(BattleResultScreen, GameOverFX, mainUI, GameOverUI, GetRewardUI)

    /// Asks for the video. One that fails or is skipped leaves the question open.
    void RetryBtn();
    void RewardVedioEnd();
    /// The continue itself.
    void PressReLifeBtn();

private:
    void OnLeaving() override;
};
