/*
 * Repairs the story-mode data in place against the character and stage lists, which must be filled
 * first: with no characters loaded, every character index counts as unknown and is dropped.
 */
#include "core/config/global_info.h"

#include "platform/base/lists.h"

void GlobalInfo::ValidateStoryModeInformation() {
    const auto isNoCharacter = [this](int index) { return !HasIndex(characters, index); };
    CharacterStories& stories = storyMode.characterStories;
    for (const int index : storyMode.selectableCharactersInStoryMode) {
        if (isNoCharacter(index)) {
            stories.Remove(index);
        } else if (!stories.ContainsKey(index)) {
            stories.Add(index, std::make_shared<CharacterStory>());
        }
    }
    // Has to follow the loop, which finds the stories to remove through the unknown indices still
    // listed here.
    std::erase_if(storyMode.selectableCharactersInStoryMode, isNoCharacter);
    std::erase_if(storyMode.selectableCharactersInVersusMode, isNoCharacter);

    ValidateCharacterStory(storyMode.defaultStory.get());
    for (const Ref<CharacterStory>& story : stories.Values()) ValidateCharacterStory(story.get());
}

void GlobalInfo::ValidateCharacterStory(CharacterStory* story) const {
    if (!story) return;
    for (FightsGroup& group : story->fightsGroups) {
        for (int position = 0; position < Count(group.opponents); ++position) {
            std::vector<int>& possibleStages = group.opponents[position].possibleStagesIndexes;
            std::erase_if(possibleStages, [this](int index) { return !HasIndex(stages, index); });
            // Spreads the stages over the battles in turn: with three stages, positions 0 to 4 get
            // 0, 1, 2, 0, 1. Without any stage the list stays empty, which also avoids a modulo by
            // zero.
            if (possibleStages.empty() && !stages.empty()) possibleStages.push_back(position % Count(stages));
        }
        // Runs after the stages are dealt out, so positions still count the battles dropped here:
        // if the first goes, the second keeps the stage of position 1.
        std::erase_if(group.opponents, [this](const StoryModeBattle& battle) {
            return !HasIndex(characters, battle.opponentCharacterIndex);
        });
    }
}
