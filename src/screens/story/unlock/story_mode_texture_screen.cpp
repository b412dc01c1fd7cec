/*
 * Leads the player through the offer of a video after a won story battle. OnShow leaves at once if
 * no character is left to unlock. Otherwise ShowAds leads to OnAdsCompelete, which draws the
 * blocks and offers the reward, or to OnAdsFail, which moves on.
 */
#include "screens/story/unlock/story_mode_texture_screen.h"

#include <utility>

#include "screens/story/rewarded_video.h"
#include "screens/widgets/show.h"

namespace {

/// Seconds for a last look at the picture.
constexpr float LeaveDelay = 1;

}  // namespace

void StoryModeTextureScreen::OnShow() {
    BlockRevealScreen::OnShow();
    if (CharacterUnlockController::Instance().HasCharacterToUnlock()) return;
    for (SceneObject* panel : {AdsNoticeUI, congratulationUI, unlockUI}) SetShown(panel, false);
    StartRoutine(DelayGoNextScreen(0));
}

void StoryModeTextureScreen::ShowAds() {
    RewardedVideo::Request(this, {this, &StoryModeTextureScreen::OnAdsCompelete},
                           {this, &StoryModeTextureScreen::OnAdsFail});
}

void StoryModeTextureScreen::OnAdsCompelete() {
    DrawRound(BlocksPerVideo);
    SetShown(congratulationUI, false);
    SetShown(GetRewardUI, true);
}

void StoryModeTextureScreen::GetReward() {
    // The exchange sets the flag and yields its old value, so a second press returns here and
    // unlocks no further block.
    if (std::exchange(isPressAds, true)) return;
    SetShown(GetRewardUI, false);
    SetShown(unlockUI, true);
    DoRandomUnlockBlock();
}

void StoryModeTextureScreen::OnRoundShown() {
    // The award comes first because the routine begins by waiting while its notice is up.
    AwardIfComplete();
    StartRoutine(DelayGoNextScreen(LeaveDelay));
}

Routine StoryModeTextureScreen::DelayGoNextScreen(float time) {
    while (IsAwardNoticeShown()) co_await Wait::NextFrame();
    co_await Wait::Seconds(time);
    GoToNextScreen();
}
