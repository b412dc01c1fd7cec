/// The store of the characters that the player has earned. They are earned one after another, each by uncovering the
/// nine blocks over its picture.
#pragma once

#include <array>

inline constexpr int UnlockBlockCount = 9;
/// True where the picture is uncovered.
using UnlockBlocks = std::array<bool, UnlockBlockCount>;

/// Both masks have ten binary digits, read from the left, of which the first is always set.
struct CharacterUnlockData {
    static constexpr int EmptyMask = 0b10'0000'0000;
    static constexpr int FullMask = 0b11'1111'1111;

    /// Digit i stands for character i.
    int UnlockedCharacter = EmptyMask;
    /// The character being revealed; one past the last when all are earned.
    int OnUnlockingCharacterIndex = 1;
    /// Digit i + 1 stands for block i.
    int OnUnlockingProgress = EmptyMask;
};

class CharacterUnlockController {
public:
    static constexpr int CharacterCount = 10;

    static CharacterUnlockController& Instance();

    CharacterUnlockData characterUnlockData;
    bool isInitMobileData = false;
    bool isGoogleServiceInitSuccess = false;
    /// As of the last start of the main menu.
    bool isFullCharacter = false;
    std::array<bool, CharacterCount> unlockCharacter{};

    /// Reads the stored progress. The first manager object calls it, before any configuration is loaded.
    void InitData();
    /// Makes the earned characters selectable. The main menu calls it.
    void InitUnlockCharacter();

    bool HasCharacterToUnlock() const { return characterUnlockData.OnUnlockingCharacterIndex < CharacterCount; }
    UnlockBlocks GetUnlockedBlock() const;
    /// Not saved until the next save.
    void UpdateUnlockBlock(const UnlockBlocks& blocks);
    /// Awards the character being revealed, begins on the next locked one, and saves.
    void DoCompleteUnlcokProgress();

    void DoSaveData() const;
    void DoSaveDataToCloud() const { DoSaveData(); }
    /// No platform keeps a file copy of the record: the settings store holds all of it.
    void ReadIOSData() {}
    void WriteIOSData() const {}
    /// The character's digit in the mask.
    static int GetCharacterIndexValue(int index);

private:
    bool IsLocked(int index) const;
    int FirstLockedCharacter() const;
    void MakeSelectable(int index);
};
