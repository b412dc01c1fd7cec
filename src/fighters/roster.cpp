/*
 * Builds the character lists for the modes and keeps the unlocked names in step with the player's
 * saved preferences. The lists come from one filter over the configuration, with a different test
 * for each. A character is open in story or versus mode when the configuration lists its index or
 * the player has unlocked its name. Changes go through Unlock, Lock or a clear, and each of them
 * writes both name lists back. LoadUnlockedCharacters has to run before the first change, or
 * saving would replace the stored names with the lists still empty in memory.
 */
#include "fighters/roster.h"

#include "core/config.h"
#include "core/stored_keys.h"
#include "fighters/character_info.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"

namespace Kordo {
namespace {

using Characters = std::vector<Ref<CharacterInfo>>;
using Names = std::vector<std::string>;

// The test gets the position in the configuration, because the mode settings refer to characters
// by it. Empty entries are skipped but keep their position: in a list of A, none, C, the last is
// tested as 2.
Characters CharactersThat(bool (*test)(int index, const CharacterInfo&)) {
    Characters found;
    for (int index = 0; index < Count(config->characters); ++index) {
        const Ref<CharacterInfo>& character = config->characters[index];
        if (character && test(index, *character)) found.push_back(character);
    }
    return found;
}

bool IsOpenInStory(int index, const CharacterInfo& character) {
    return HasItem(config->storyMode.selectableCharactersInStoryMode, index) ||
           HasItem(unlockedCharactersInStoryMode, character.characterName);
}

bool IsOpenInVersus(int index, const CharacterInfo& character) {
    return HasItem(config->storyMode.selectableCharactersInVersusMode, index) ||
           HasItem(unlockedCharactersInVersusMode, character.characterName);
}

// Works on a copy, so saving filters what is written and leaves the lists in memory as they are.
Names WithoutEmpty(Names names) {
    std::erase(names, "");
    return names;
}

void Unlock(Names& unlocked, const Ref<CharacterInfo>& character) {
    // Unnamed characters and names already in the list are not added, so unlocking twice changes
    // nothing. The lists are saved either way.
    if (character && !character->characterName.empty() && !HasItem(unlocked, character->characterName)) {
        unlocked.push_back(character->characterName);
    }
    SaveUnlockedCharacters();
}

void Lock(Names& unlocked, const Ref<CharacterInfo>& character) {
    // No character and a name that is not in the list both give -1, and then nothing is removed.
    const int position = character ? IndexOf(unlocked, character->characterName) : -1;
    if (position >= 0) unlocked.erase(unlocked.begin() + position);
    SaveUnlockedCharacters();
}

}  // namespace

Characters GetStoryModeSelectableCharacters() { return CharactersThat(IsOpenInStory); }
Characters GetVersusModeSelectableCharacters() { return CharactersThat(IsOpenInVersus); }

Characters GetTrainingRoomSelectableCharacters() {
    // One pass with both tests, so a character that is open in both modes appears once.
    return CharactersThat([](int index, const CharacterInfo& character) {
        return IsOpenInStory(index, character) || IsOpenInVersus(index, character);
    });
}

Characters GetHiddenSelectableCharacters() {
    return CharactersThat([](int, const CharacterInfo& character) { return character.IsHiddenCharacter; });
}

Characters GetDisplayCharacters() {
    return CharactersThat(
        [](int index, const CharacterInfo&) { return HasItem(config->storyMode.charactersDisplayInAllMode, index); });
}

int RosterIndexOf(const CharacterInfo* character) {
    // A null character ends the loop before it starts and gives -1. The match is by name, not by
    // address, and the first entry with that name wins.
    for (int index = 0; character && index < Count(config->characters); ++index) {
        const Ref<CharacterInfo>& listed = config->characters[index];
        if (listed && listed->characterName == character->characterName) return index;
    }
    return -1;
}

std::string ShownName(const CharacterInfo& character, std::string_view blank) {
    // An index of 0 means that there is no localized text. Then "Iron Fist" with "_" as `blank`
    // becomes "IRON_FIST"; a localized text keeps its blanks.
    if (character.NameIndex != 0) return ToUpper(LocalizedText(character.NameIndex));
    return ReplaceAll(ToUpper(character.characterName), " ", blank);
}

void LoadUnlockedCharacters() {
    // Names are stored one to a line, so a name must not contain a line break itself. Loading
    // replaces whatever the list held.
    unlockedCharactersInStoryMode = WithoutEmpty(Split(PlayerPrefsMgr::GetString(UnlockedInStoryModeKey), '\n'));
    unlockedCharactersInVersusMode = WithoutEmpty(Split(PlayerPrefsMgr::GetString(UnlockedInVersusModeKey), '\n'));
}

void SaveUnlockedCharacters() {
    PlayerPrefsMgr::SetString(UnlockedInStoryModeKey, Join(WithoutEmpty(unlockedCharactersInStoryMode), "\n"));
    PlayerPrefsMgr::SetString(UnlockedInVersusModeKey, Join(WithoutEmpty(unlockedCharactersInVersusMode), "\n"));
    PlayerPrefsMgr::Save();
}

void UnlockCharacterInStoryMode(const Ref<CharacterInfo>& character) {
    Unlock(unlockedCharactersInStoryMode, character);
}
void UnlockCharacterInVersusMode(const Ref<CharacterInfo>& character) {
    Unlock(unlockedCharactersInVersusMode, character);
}
void RemoveUnlockedCharacterInStoryMode(const Ref<CharacterInfo>& character) {
    Lock(unlockedCharactersInStoryMode, character);
}
void RemoveUnlockedCharacterInVersusMode(const Ref<CharacterInfo>& character) {
    Lock(unlockedCharactersInVersusMode, character);
}

void RemoveUnlockedCharactersInStoryMode() {
    // This takes back only what was unlocked; characters that the configuration opens for the mode
    // stay selectable.
    unlockedCharactersInStoryMode.clear();
    SaveUnlockedCharacters();
}

void RemoveUnlockedCharactersInVersusMode() {
    unlockedCharactersInVersusMode.clear();
    SaveUnlockedCharacters();
}

}  // namespace Kordo
