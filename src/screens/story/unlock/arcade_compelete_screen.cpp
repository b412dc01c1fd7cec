/*
 * Runs the end of a cleared story as a chain of routines and button presses. EarnClear leaves a
 * drawn and saved round in a static, OnShow takes it over, and Congratulate has the base class
 * show it. OnRoundShown then awards the character or offers the video, whose reward is a second
 * round through the same path. OnFrame brings up the way out once all this is settled.
 */
#include "screens/story/unlock/arcade_compelete_screen.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/config/ai_options.h"
#include "core/sound.h"
#include "core/subsystems.h"
#include "screens/flow/process_control_config.h"
#include "screens/story/battle_result_screen.h"
#include "screens/story/rewarded_video.h"
#include "screens/widgets/show.h"

namespace {

/// Seconds.
constexpr float CongratulationTime = 4;
constexpr float BonusOfferDelay = 2;

/// One on Easy and below, two on Normal, three from Hard on.
int BlocksEarned() {
    using enum AIDifficultyLevel;
    const ProcessControlConfig* flow = Kordo::processControlConfig;
    // The level's own number is the count, held between Easy and Hard: a level above Hard still
    // gives three. Without a flow configuration it counts as Easy.
    return static_cast<int>(std::clamp(flow ? flow->_cpuDifficult : Easy, Easy, Hard));
}

}  // namespace

void ArcadeCompeleteScreen::EarnClear() {
    CharacterUnlockController& store = CharacterUnlockController::Instance();
    // Forgets a round that was never shown; its blocks are already in the store.
    earnedAhead.reset();
    if (!store.HasCharacterToUnlock()) return;
    UnlockBlocks blocks = store.GetUnlockedBlock();
    // Copied before the draw changes the blocks, so that the screen can still open with the new
    // ones covered.
    earnedAhead = EarnedRound{.openBefore = blocks};
    earnedAhead->drawn = Draw(blocks, BlocksEarned(), true);
    store.UpdateUnlockBlock(blocks);
    store.DoSaveDataToCloud();
}

void ArcadeCompeleteScreen::OnShow() {
    const bool isEarned = earnedAhead && CharacterUnlockController::Instance().HasCharacterToUnlock();
    // Must come before the base class's OnShow, which reads which blocks to open with.
    if (isEarned) TakeDrawnRound(earnedAhead->openBefore, std::move(earnedAhead->drawn));
    earnedAhead.reset();
    BlockRevealScreen::OnShow();
    // Only the screen's first draw is sure to find a covered block, and a round drawn ahead has made it.
    doGuar = !isEarned;
    // Must come after the base class's OnShow, which loads the blocks that the draw adds to.
    if (!isEarned && CharacterUnlockController::Instance().HasCharacterToUnlock()) DrawRound(BlocksEarned());
    StartRoutine(Congratulate());
}

Routine ArcadeCompeleteScreen::Congratulate() {
    co_await Wait::Seconds(CongratulationTime);
    if (!CharacterUnlockController::Instance().HasCharacterToUnlock()) co_return BackToMainMenu();
    SetShown(congratulationUI, false);
    SetShown(unlockUI, true);
    DoRandomUnlockBlock();
}

void ArcadeCompeleteScreen::OnRoundShown() {
    // Set once the video has been offered, so this is the bonus round, after which no second offer
    // is made.
    if (isShowBonusNotice) {
        AwardIfComplete();
    } else {
        StartRoutine(AwardOrOfferBonus());
    }
}

Routine ArcadeCompeleteScreen::AwardOrOfferBonus() {
    co_await Wait::Seconds(BonusOfferDelay);
    if (AwardIfComplete()) co_return;
    SetShown(bonusNotice, true);
    isShowBonusNotice = true;
}

void ArcadeCompeleteScreen::OnFrame() {
    // startAct holds the button back while the bonus round runs, and the notice holds it back
    // until it is closed.
    if (isShowedBonusNoticeUI && !startAct && !IsAwardNoticeShown()) SetShown(BackBtn, true);
}

void ArcadeCompeleteScreen::ShowBonusRewardVideo() {
    Kordo::PlaySound(selectSound);
    RewardedVideo::Request(this, {this, &ArcadeCompeleteScreen::RewardVedioEnd},
                           {this, &ArcadeCompeleteScreen::RewardVedioFail});
}

void ArcadeCompeleteScreen::RewardVedioEnd() {
    // Drawn and saved before the player collects it, so GetReward only has to show it.
    DrawRound(BlocksPerVideo);
    SetShown(GetRewardUI, true);
    SetShown(bonusNotice, false);
}

void ArcadeCompeleteScreen::GetReward() {
    // A second press would find the drawn list empty, and DoRandomUnlockBlock would then draw two
    // more blocks.
    if (std::exchange(isShowedBonusNoticeUI, true)) return;
    SetShown(GetRewardUI, false);
    DoRandomUnlockBlock();
}

void ArcadeCompeleteScreen::DoNotGetBonus() {
    Kordo::PlaySound(cancelSound);
    // A late outcome would otherwise still draw blocks or leave for the main menu.
    RewardedVideo::Forget(this);
    SetShown(bonusNotice, false);
    isShowedBonusNoticeUI = true;
}

void ArcadeCompeleteScreen::CloseUnlockNoticeUI() {
    Kordo::PlaySound(selectSound);
    SetShown(completeUnlockNotice, false);
    // A whole picture gets no offer of a video, so closing the notice stands in for the answer
    // that OnFrame waits for.
    isShowedBonusNoticeUI = true;
}

void ArcadeCompeleteScreen::BackToMainMenu() {
    Kordo::PlaySound(cancelSound);
    CharacterUnlockController::Instance().DoSaveDataToCloud();
    AbandonRunForMainMenu();
}
