/// The end of a cleared story: a block for each step of the difficulty, a video for two more, and the main menu.
#pragma once

#include <optional>

#include "screens/story/unlock/block_reveal_screen.h"

class ArcadeCompeleteScreen : public BlockRevealScreen {
public:
    /// The offer of the video, and the way out that is shown when all else is done.
    Handle<SceneObject> bonusNotice, BackBtn;
    Ref<AudioClip> selectSound, cancelSound;
    KORDO_FIELDS_WITH_BASE(BlockRevealScreen, bonusNotice, BackBtn, selectSound, cancelSound)

    /// The video has been offered.
    bool isShowBonusNotice = false;
    /// The offer, or the notice of a new character, has been answered.
    bool isShowedBonusNoticeUI = false;

    void ShowBonusRewardVideo();
    void RewardVedioEnd();
    void RewardVedioFail() { BackToMainMenu(); }
    void GetReward();
    void DoNotGetBonus();
    void CloseUnlockNoticeUI();
    void BackToMainMenu();

    /// Draws and saves the blocks that a cleared story earns, as soon as it is cleared: the screens between the last
    /// battle and this one may be quit. This screen then shows them.
    static void EarnClear();

    void OnShow() override;
    void OnFrame() override;

private:
    /// The clear's round, drawn and saved as the story ends, and not shown yet.
    struct EarnedRound {
        UnlockBlocks openBefore{};
        std::vector<int> drawn;
    };
    static inline std::optional<EarnedRound> earnedAhead;

    Routine Congratulate();
    void OnRoundShown() override;
    Routine AwardOrOfferBonus();
};
