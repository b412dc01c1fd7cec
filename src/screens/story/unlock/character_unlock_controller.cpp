/*
 * Keeps the progress as two bit masks and an index, loaded by InitData and written back by
 * DoSaveData. The screens read the blocks as an array, change it and hand it back; a full set is
 * turned into an earned character by DoCompleteUnlcokProgress. InitUnlockCharacter carries the
 * earned characters over to the configuration's lists, so it needs the configuration loaded.
 */
#include "screens/story/unlock/character_unlock_controller.h"

#include "core/config.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"

namespace {

// The stored progress is found under these names; changing one loses what was saved under it.
constexpr const char* InitMobileDataKey = "InitMobileData";
constexpr const char* UnlockedCharacterKey = "UnlockedCharacter";
constexpr const char* UnlockingIndexKey = "OnUnlockingCharacterIndex";
constexpr const char* UnlockingProgressKey = "OnUnlockingProgress";

/// The value of a mask's digit, counted from the left.
int Digit(int position) { return CharacterUnlockData::EmptyMask >> position; }

int StoredMask(const char* key) {
    const int mask = PlayerPrefsMgr::GetInt(key);
    // The range 512 to 1023 is exactly the ten-digit masks whose first digit is set. Anything
    // else, such as 0, becomes the empty mask.
    const bool isValid = mask >= CharacterUnlockData::EmptyMask && mask <= CharacterUnlockData::FullMask;
    return isValid ? mask : CharacterUnlockData::EmptyMask;
}

}  // namespace

CharacterUnlockController& CharacterUnlockController::Instance() {
    static CharacterUnlockController instance;
    return instance;
}

void CharacterUnlockController::InitData() {
    isInitMobileData = PlayerPrefsMgr::GetInt(InitMobileDataKey) != 0;
    characterUnlockData.UnlockedCharacter = StoredMask(UnlockedCharacterKey);
    characterUnlockData.OnUnlockingProgress = StoredMask(UnlockingProgressKey);
    const int index = PlayerPrefsMgr::GetInt(UnlockingIndexKey);
    // Relies on the character mask read above. An index that is out of range or already earned is
    // replaced: with characters 0 and 1 earned, a stored 1 becomes 2.
    characterUnlockData.OnUnlockingCharacterIndex = IsLocked(index) ? index : FirstLockedCharacter();
}

void CharacterUnlockController::InitUnlockCharacter() {
    // The game was left between the last block and the award.
    if (characterUnlockData.OnUnlockingProgress == CharacterUnlockData::FullMask) DoCompleteUnlcokProgress();

    for (int index = 0; index < CharacterCount; ++index) {
        // Character 0 always passes, because the first digit is set in every valid mask.
        if (!IsLocked(index)) MakeSelectable(index);
    }
    Kordo::config->ValidateStoryModeInformation();
    isFullCharacter = characterUnlockData.UnlockedCharacter == CharacterUnlockData::FullMask;
}

UnlockBlocks CharacterUnlockController::GetUnlockedBlock() const {
    UnlockBlocks blocks{};
    for (int block = 0; block < UnlockBlockCount; ++block) {
        // The first digit is skipped because it is always set: block 0 is worth 256 and block 8 is
        // worth 1.
        blocks[block] = (characterUnlockData.OnUnlockingProgress & Digit(block + 1)) != 0;
    }
    return blocks;
}

void CharacterUnlockController::UpdateUnlockBlock(const UnlockBlocks& blocks) {
    // Built anew, so a block that is false in the array is cleared. Blocks 0 and 8 open give 512 +
    // 256 + 1 = 769.
    characterUnlockData.OnUnlockingProgress = CharacterUnlockData::EmptyMask;
    for (int block = 0; block < UnlockBlockCount; ++block) {
        if (blocks[block]) characterUnlockData.OnUnlockingProgress |= Digit(block + 1);
    }
}

void CharacterUnlockController::DoCompleteUnlcokProgress() {
    if (!HasCharacterToUnlock()) return;
    const int index = characterUnlockData.OnUnlockingCharacterIndex;
    characterUnlockData.OnUnlockingProgress = CharacterUnlockData::EmptyMask;
    // Must precede the search for the next locked character, which would otherwise find this one
    // again. Character 3 adds 512 >> 3 = 64.
    characterUnlockData.UnlockedCharacter |= GetCharacterIndexValue(index);
    MakeSelectable(index);
    characterUnlockData.OnUnlockingCharacterIndex = FirstLockedCharacter();
    DoSaveData();
}

void CharacterUnlockController::DoSaveData() const {
    PlayerPrefsMgr::SetInt(UnlockedCharacterKey, characterUnlockData.UnlockedCharacter);
    PlayerPrefsMgr::SetInt(UnlockingIndexKey, characterUnlockData.OnUnlockingCharacterIndex);
    PlayerPrefsMgr::SetInt(UnlockingProgressKey, characterUnlockData.OnUnlockingProgress);
    PlayerPrefsMgr::Save();
}

int CharacterUnlockController::GetCharacterIndexValue(int index) {
    Log::Info("Unlock Index  = {}", index);
    // An index outside the range gives 0, which changes nothing when it is added to a mask.
    return index >= 0 && index < CharacterCount ? Digit(index) : 0;
}

bool CharacterUnlockController::IsLocked(int index) const {
    // The index check matters for one past the last: the digit for 10 is 0, which would otherwise
    // read as locked.
    return HasIndex(unlockCharacter, index) && (characterUnlockData.UnlockedCharacter & Digit(index)) == 0;
}

int CharacterUnlockController::FirstLockedCharacter() const {
    int index = 0;
    while (index < CharacterCount && !IsLocked(index)) ++index;
    // Gives CharacterCount when none is locked, which HasCharacterToUnlock takes as the end.
    return index;
}

void CharacterUnlockController::MakeSelectable(int index) {
    // The index is not checked here; callers must pass 0 to 9.
    unlockCharacter[index] = true;
    StoryMode& lists = Kordo::config->storyMode;
    for (auto* selectable : {&lists.selectableCharactersInStoryMode, &lists.selectableCharactersInVersusMode}) {
        // This runs again for every earned character at each start of the main menu, so without
        // the check the lists would fill with duplicates.
        if (!HasItem(*selectable, index)) selectable->push_back(index);
    }
}
