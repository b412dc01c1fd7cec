/*
 * Keeps drawing and showing apart. A draw marks blocks in unlockedBlock, saves them and leaves
 * their indices in doActList; DoRandomUnlockBlock later takes that list and uncovers the blocks
 * one at a time, then calls the derived screen's OnRoundShown. A round drawn before the screen
 * existed comes in through TakeDrawnRound, ahead of OnShow.
 */
#include "screens/story/unlock/block_reveal_screen.h"

#include <utility>

#include "core/config.h"
#include "fighters/character_info.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/ui/image.h"
#include "screens/story/unlock/unlock_block_act.h"
#include "screens/widgets/show.h"

void BlockRevealScreen::OnShow() {
    ScoredStoryScreen::OnShow();
    const CharacterUnlockController& store = CharacterUnlockController::Instance();
    if (!store.HasCharacterToUnlock()) return;

    ShowCharacter(store.characterUnlockData.OnUnlockingCharacterIndex);
    unlockedBlock = store.GetUnlockedBlock();
    // If the store holds blocks 0 and 4 but only 0 was open before the draw, unlockedBlock gets
    // both while block 4 stays covered for the round to reveal. The exchange makes this count for
    // one show only.
    const UnlockBlocks open = std::exchange(openOnShow, std::nullopt).value_or(unlockedBlock);
    for (int index = 0; index < UnlockBlockCount; ++index) {
        UnlockBlockAct* block = Block(index);
        if (block && open[index]) block->HideImage();
    }
}

void BlockRevealScreen::ShowCharacter(int index) {
    const auto& roster = Kordo::config->characters;
    if (!HasIndex(roster, index) || !roster[index]) return Log::Error("There is no character {} to reveal", index);
    if (CharacterImage) CharacterImage->sprite = roster[index]->SelectBigPicture;
    SetText(unlockedCharacterName, roster[index]->characterName);
    SetText(unlockedCharacterDescription, LocalizedString(roster[index]->DescriptionIndex));
}

UnlockBlockAct* BlockRevealScreen::Block(int index) const {
    // A missing object gives null, which the callers skip, so the rest of the round still runs.
    if (blockObjs[index]) return blockObjs[index]->GetOrAdd<UnlockBlockAct>();
    Log::ErrorOnce("{} has no block {}", Object().name, index);
    return nullptr;
}

// Counts drawn blocks, even those still covered on the screen, so ask only after the round is
// shown.
bool BlockRevealScreen::CheckUnlockComplete() const { return !HasItem(unlockedBlock, false); }

std::vector<int> BlockRevealScreen::Draw(UnlockBlocks& blocks, int count, bool firstIsNew) {
    std::vector<int> drawn(count);
    // Without a covered block the loop below could never end, so the demand is dropped when all
    // are open.
    bool mustBeCovered = firstIsNew && HasItem(blocks, false);
    for (int& index : drawn) {
        do {
            index = Random::Shared().Range(0, UnlockBlockCount);
        } while (mustBeCovered && blocks[index]);
        mustBeCovered = false;
        // Indices may repeat: draws of 4, 4 and 7 give three entries but open two blocks.
        blocks[index] = true;
    }
    return drawn;
}

void BlockRevealScreen::TakeDrawnRound(const UnlockBlocks& openBefore, std::vector<int> drawn) {
    tempUnlockTimes = Count(drawn);
    doActList = std::move(drawn);
    openOnShow = openBefore;
}

void BlockRevealScreen::DrawRound(int count) {
    tempUnlockTimes = count;
    // Uses up the guarantee, so later rounds draw freely unless doGuar is set again.
    doActList = Draw(unlockedBlock, count, std::exchange(doGuar, false));

    CharacterUnlockController& store = CharacterUnlockController::Instance();
    store.UpdateUnlockBlock(unlockedBlock);
    store.DoSaveDataToCloud();
}

void BlockRevealScreen::DoRandomUnlockBlock() {
    if (doActList.empty()) DrawRound(BlocksPerVideo);
    // Emptying the list keeps a round from being shown twice. The routine owns its copy, which
    // must outlive this call while it waits.
    StartRoutine(ShowRound(std::exchange(doActList, {})));
}

Routine BlockRevealScreen::ShowRound(std::vector<int> drawn) {
    startAct = true;
    for (int step = 0; step < Count(drawn); ++step) {
        // The first block opens at once: three blocks at an interval of 1 start at 0, 1 and 2
        // seconds.
        if (step > 0) co_await Wait::RealSeconds(Interval);
        if (UnlockBlockAct* block = Block(drawn[step])) {
            block->SetUnlockFX(UnlockFX, UnlockFXSound);
            block->StartAct();
        }
    }
    startAct = false;
    OnRoundShown();
}

bool BlockRevealScreen::AwardIfComplete() {
    if (!CheckUnlockComplete()) return false;
    // The store moves on to the next character, but unlockedBlock stays full, so another call
    // without reloading it would award that one too.
    CharacterUnlockController::Instance().DoCompleteUnlcokProgress();
    SetShown(completeUnlockNotice, true);
    return true;
}
