/// Stories: who fights whom, where, and what is said in between. Indexes point into the configuration's characters
/// and stages.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/serializable_dictionary.h"
#include "platform/base/enum.h"
#include "platform/content/asset.h"
#include "platform/scene/template.h"

class StoryModeScreen;

struct StoryModeBattle {
    Template<StoryModeScreen> conversationBeforeBattle;
    Template<StoryModeScreen> conversationAfterBattle;
    int opponentCharacterIndex = 0;
    std::vector<int> possibleStagesIndexes;
    KORDO_FIELDS(conversationBeforeBattle, conversationAfterBattle, opponentCharacterIndex, possibleStagesIndexes)
};

KORDO_ENUM(FightsGroupMode, FightAgainstSeveralOpponentsInTheGroupInRandomOrder,
           FightAgainstAllOpponentsInTheGroupInRandomOrder, FightAgainstAllOpponentsInTheGroupInTheDefinedOrder,
           FightAgainstExceptSelfCharacterInTheGroupInRandomOrder,
           FightAgainstExceptSelfCharacterInTheGroupInTheDefinedOrder, FightAgainstWithSelfCharacter);

struct FightsGroup {
    /// Counts only in the "several opponents" mode. A group of any other mode has five battles at most.
    int maxFights = 4;
    FightsGroupMode mode = FightsGroupMode::FightAgainstAllOpponentsInTheGroupInRandomOrder;
    std::string name;
    std::vector<StoryModeBattle> opponents;
    bool showOpponentsInEditor = false;
    KORDO_FIELDS(maxFights, mode, name, opponents, showOpponentsInEditor)
};

class CharacterStory {
public:
    Template<StoryModeScreen> opening;
    Template<StoryModeScreen> ending;
    std::vector<FightsGroup> fightsGroups;
    bool showStoryInEditor = false;
    KORDO_FIELDS(opening, ending, fightsGroups, showStoryInEditor)
};

/// By character index.
using CharacterStories = Tessel::Util::Collections::SerializableDictionary<int, Ref<CharacterStory>>;

struct StoryMode {
    bool useSameStoryForAllCharacters = false;
    bool canCharactersFightAgainstThemselves = false;
    Ref<CharacterStory> defaultStory;
    std::vector<int> selectableCharactersInStoryMode;
    std::vector<int> selectableCharactersInVersusMode;
    std::vector<int> charactersDisplayInAllMode;
    CharacterStories characterStories;

    KORDO_FIELDS(useSameStoryForAllCharacters, canCharactersFightAgainstThemselves, defaultStory,
                 selectableCharactersInStoryMode, selectableCharactersInVersusMode, charactersDisplayInAllMode,
                 characterStories)
};

/// How far one run through a story has come.
struct StoryModeInfo {
    /// Owned by the configuration.
    const CharacterStory* characterStory = nullptr;
    bool canFightAgainstHimself = false;
    /// Negative before the first battle.
    int currentGroup = 0;
    int currentBattle = 0;
    std::optional<StoryModeBattle> currentBattleInformation;
    /// Of the current group.
    std::set<int> defeatedOpponents;
};
