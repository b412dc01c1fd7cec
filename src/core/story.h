/// The run through a story, battle by battle. The game moves the run on (game/story.h); these calls reach it through
/// the scene driver (core/scene_driver.h).
#pragma once

#include "core/config/story_mode.h"

namespace Kordo {

inline StoryModeInfo storyMode;
/// The position of the current stage among the battle's possible ones.
inline int lastStageIndex = 0;

/// After the win of a story's last battle, and before anything shows that the story is cleared, stores what the clear
/// earns: the harder difficulties and the clear's blocks. The ending only shows them.
void SaveClearIfStoryWon();
/// After a win goes on to the next battle, or to the ending; after a loss repeats the battle on the same stage.
void _StartStoryModeBattle(float fadeTime);

}  // namespace Kordo
