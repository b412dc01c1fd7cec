/*
 * Offers a video for another fight: its end swaps the main panel for the reward panel, and
 * PressReLifeBtn then repeats the battle. Leaving instead forgets the request and swaps in the
 * game over panel.
 */
#include "screens/story/custom_arcade_continue_screen.h"

#include "core/battle_flow.h"
#include "core/sound.h"
#include "screens/story/rewarded_video.h"
#include "screens/widgets/show.h"

void CustomArcadeContinueScreen::RetryBtn() {
    Kordo::PlaySound(selectSound);
    RewardedVideo::Request(this, {this, &CustomArcadeContinueScreen::RewardVedioEnd});
}

void CustomArcadeContinueScreen::RewardVedioEnd() {
    SetShown(mainUI, false);
    SetShown(GetRewardUI, true);
}

void CustomArcadeContinueScreen::PressReLifeBtn() { Kordo::RepeatBattle(); }

void CustomArcadeContinueScreen::OnLeaving() {
    RewardedVideo::Forget(this);
    SetShown(mainUI, false);
    SetShown(GameOverUI, true);
    Kordo::PlaySound(GameOverFX);
}
