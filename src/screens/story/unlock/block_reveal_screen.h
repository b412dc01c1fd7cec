/// The base of the screens that uncover blocks over the picture of the character being earned.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/scene/template.h"
#include "screens/story/scored_story_screen.h"
#include "screens/story/unlock/character_unlock_controller.h"

class UnlockBlockAct;

class BlockRevealScreen : public ScoredStoryScreen {
public:
    Handle<Image> CharacterImage;
    Handle<Text> unlockedCharacterName, unlockedCharacterDescription;
    std::array<Handle<SceneObject>, UnlockBlockCount> blockObjs;
    Handle<SceneObject> congratulationUI, unlockUI, GetRewardUI, completeUnlockNotice;
    Template<> UnlockFX;
    Ref<AudioClip> UnlockFXSound;
    /// Seconds between two blocks.
    float Interval = 1;
    KORDO_FIELDS_WITH_BASE(ScoredStoryScreen, CharacterImage, unlockedCharacterName, unlockedCharacterDescription,
                           blockObjs, congratulationUI, unlockUI, GetRewardUI, completeUnlockNotice, UnlockFX,
                           UnlockFXSound, Interval)

    /// A video's reward.
    static constexpr int BlocksPerVideo = 2;

    /// Runs ahead of the covers: a block is in it from the moment that it is drawn.
    UnlockBlocks unlockedBlock{};
    /// The number of draws in the latest round.
    int tempUnlockTimes = 0;
    /// A round is being shown.
    bool startAct = false;

    /// Uncovers a round's blocks one by one, drawing them first unless that was done ahead.
    void DoRandomUnlockBlock();
    bool CheckUnlockComplete() const;

    void OnShow() override;

protected:
    virtual void OnRoundShown() = 0;
    /// Draws that many blocks and saves them, without showing them yet. A draw may hit an uncovered block. It is done
    /// as soon as the draws are earned, so that quitting takes nothing back.
    void DrawRound(int count);
    /// Draws into the blocks and gives the drawn indices. With `firstIsNew` the first draw hits a covered block, if
    /// there is one.
    static std::vector<int> Draw(UnlockBlocks& blocks, int count, bool firstIsNew);
    /// Takes a round that was drawn and saved before the screen came: from its show on, the screen keeps those blocks
    /// covered that were covered before the draw, until the round is shown.
    void TakeDrawnRound(const UnlockBlocks& openBefore, std::vector<int> drawn);
    /// When the picture is whole, awards the character and says so.
    bool AwardIfComplete();
    bool IsAwardNoticeShown() const { return completeUnlockNotice && completeUnlockNotice->IsActiveSelf(); }

    /// The next draw hits a covered block, if there is one.
    bool doGuar = false;

private:
    void ShowCharacter(int index);
    UnlockBlockAct* Block(int index) const;
    Routine ShowRound(std::vector<int> drawn);

    /// Drawn, and not shown yet.
    std::vector<int> doActList;
    /// What the screen shows uncovered as it opens, when that is less than the store holds.
    std::optional<UnlockBlocks> openOnShow;
};
