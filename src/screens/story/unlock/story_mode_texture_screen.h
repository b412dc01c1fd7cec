/// After a won story battle: a video for two blocks, or straight on.
#pragma once

#include "screens/story/unlock/block_reveal_screen.h"

class StoryModeTextureScreen : public BlockRevealScreen {
public:
    /// The offer of the video.
    Handle<SceneObject> AdsNoticeUI;
    KORDO_FIELDS_WITH_BASE(BlockRevealScreen, AdsNoticeUI)

    /// The reward has been taken.
    bool isPressAds = false;

    void ShowAds();
    void OnAdsCompelete();
    void OnAdsFail() { GoToNextScreen(); }
    void GetReward();
    void GoNextScreen() { GoToNextScreen(); }
    /// First waits for the notice of a new character to be closed.
    Routine DelayGoNextScreen(float time);

    void OnShow() override;

private:
    void OnRoundShown() override;
};
