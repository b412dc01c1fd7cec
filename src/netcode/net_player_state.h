/// The phases of an online match. The numbers travel between peers.
#pragma once

#include "platform/base/enum.h"

KORDO_ENUM(NetPlayerState, None = 0, Room = 1, CharacterSelection = 2, StageSelection = 3, LoadingBattleStart = 4,
           LoadingBattleEnd = 5, CastNewRound = 7, GamePlaying = 8, VersusModeAfterBattle = 9);
