/// What is being played, and what the next scene is asked to do.
#pragma once

#include "platform/base/enum.h"

KORDO_ENUM(GameMode, None, StoryMode, VersusMode, TrainingRoom, NetworkGame, BossBattle);

/// A command that survives a scene load. The next scene's manager object runs it.
KORDO_ENUM(SwitchCommand, None, GoToMainMenu, Battle, GoToCharacterSelection, GoWonStoryModeBattle,
           RetryStroyModeBattle, GoToOnline, GoToNetworkRoom);
