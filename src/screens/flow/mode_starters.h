/// The starters that do more than switch a screen: they set up a mode, walk the story, or return to the main menu.
///
/// A starter fades out for half of `fadeTime`, by default the configured screen fade. Its `_Start…` form is the switch
/// itself, for when the view is already covered, and fades in over the time that it is given.
#pragma once

#include <optional>

#include "platform/base/action.h"
#include "platform/content/asset.h"
#include "platform/scene/template.h"

class CharacterInfo;
class CharacterStory;
class StoryModeScreen;

namespace Kordo {

// Each of these sets up its mode and goes to the character selection.

void StartStoryMode(std::optional<float> fadeTime = {});
void StartTrainingMode(std::optional<float> fadeTime = {});
void StartPlayerVersusPlayer(std::optional<float> fadeTime = {});
void StartPlayerVersusCpu(std::optional<float> fadeTime = {});
void StartCpuVersusCpu(std::optional<float> fadeTime = {});
void StartBossBattleScreen(std::optional<float> fadeTime = {});

// The story

const CharacterStory* GetCharacterStory(const CharacterInfo* character);
void StartStoryModeOpeningScreen(std::optional<float> fadeTime = {});
void StartStoryModeConversationBeforeBattleScreen(Template<StoryModeScreen> conversationScreen,
                                                  std::optional<float> fadeTime = {});
void StartStoryModeConversationAfterBattleScreen(Template<StoryModeScreen> conversationScreen,
                                                 std::optional<float> fadeTime = {});
void StartStoryModeBattle(std::optional<float> fadeTime = {});
/// Records the defeated opponent and goes to the conversation after the battle.
void WonStoryModeBattle(std::optional<float> fadeTime = {});
void StartStoryModeContinueScreen(std::optional<float> fadeTime = {});
void StartStoryModeGameOverScreen(std::optional<float> fadeTime = {});
void StartStoryModeCongratulationsScreen(std::optional<float> fadeTime = {});
void StartStoryModeEndingScreen(std::optional<float> fadeTime = {});

void _StartStoryModeOpeningScreen(float fadeTime);
void _StartStoryModeConversationBeforeBattleScreen(Template<StoryModeScreen> conversationScreen, float fadeTime);
void _StartStoryModeConversationAfterBattleScreen(Template<StoryModeScreen> conversationScreen, float fadeTime);
void _StartStoryModeContinueScreen(float fadeTime);
void _StartStoryModeGameOverScreen(float fadeTime);
void _StartStoryModeCongratulationsScreen(float fadeTime);
void _StartStoryModeEndingScreen(float fadeTime);

// The main menu and the loading screen

/// Resets the menu flow and ignores the players until the view is covered. `aActShow` runs once the menu is there.
void StartMainMenuScreen(std::optional<float> fadeTime = {}, Action aActShow = {});
void _StartMainMenuScreen(float fadeTime, Action aActShow = {});
/// Fades out over the whole of `fadeTime`. `aEndAction` runs when loading has ended.
void StartLoadingScreen(std::optional<float> fadeTime = {}, Action aEndAction = {});
void _StartLoadingScreen(float fadeTime);
/// Goes by way of the loading screen while the full configuration has not been asked for.
void StartBiographyScreen(std::optional<float> fadeTime = {});

}  // namespace Kordo
