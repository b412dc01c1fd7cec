/// Which characters each mode offers, and which of them the player has unlocked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/asset.h"

class CharacterInfo;

namespace Kordo {

/// By `characterName`.
inline std::vector<std::string> unlockedCharactersInStoryMode;
inline std::vector<std::string> unlockedCharactersInVersusMode;

/// Each list is in the configuration's order.
std::vector<Ref<CharacterInfo>> GetStoryModeSelectableCharacters();
std::vector<Ref<CharacterInfo>> GetVersusModeSelectableCharacters();
std::vector<Ref<CharacterInfo>> GetTrainingRoomSelectableCharacters();
std::vector<Ref<CharacterInfo>> GetHiddenSelectableCharacters();
std::vector<Ref<CharacterInfo>> GetDisplayCharacters();

/// The position in the configuration's list, also of a fighter's own copy of a record; -1 for none.
int RosterIndexOf(const CharacterInfo* character);
/// What the fight's screens call the character, in capitals: its `NameIndex` text, or else its `characterName` with
/// each blank replaced by `blank`.
std::string ShownName(const CharacterInfo& character, std::string_view blank);

void LoadUnlockedCharacters();
void SaveUnlockedCharacters();
/// Each of these saves.
void UnlockCharacterInStoryMode(const Ref<CharacterInfo>& character);
void UnlockCharacterInVersusMode(const Ref<CharacterInfo>& character);
void RemoveUnlockedCharacterInStoryMode(const Ref<CharacterInfo>& character);
void RemoveUnlockedCharacterInVersusMode(const Ref<CharacterInfo>& character);
void RemoveUnlockedCharactersInStoryMode();
void RemoveUnlockedCharactersInVersusMode();

}  // namespace Kordo
