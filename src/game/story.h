/// The run through a story as the game drives it. The calls of core/story.h reach these through the scene driver.
#pragma once

namespace Kordo::Driver {

/// Moves the run on to its next battle, or leaves `currentBattleInformation` empty when the story is over.
void AdvanceStory();
/// After the win of a story's last battle, and before anything shows that the story is cleared, stores what the clear
/// earns: the harder difficulties and the clear's blocks. The ending only shows them.
void SaveClearIfStoryWon();
/// After a win goes on to the next battle, or to the ending; after a loss repeats the battle on the same stage.
void _StartStoryModeBattle(float fadeTime);

}  // namespace Kordo::Driver
