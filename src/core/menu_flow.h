/// The vocabulary of the way through the menus.
#pragma once

#include "platform/base/enum.h"

/// Where the player is. Screens that serve several places decide by it where cancel leads.
KORDO_ENUM(NowProcessStatus, Menu, VsSelect, PreGame, OptionSetting, CharacterSelect, StageSelect, InGame, Biography,
           Network);
KORDO_ENUM(MenuOptions, Versus, Arcade, Training, Store, Option, Biography, Exit, Credits, Network, BossBattle);
/// P is a player, C the computer and B the boss.
KORDO_ENUM(FightMode, PVP, PVC, CVC, Arcade, Training, PVB);
/// What follows a battle that has stopped.
KORDO_ENUM(StopActions, Restart, ReSelectCharacter, BackMenu);
KORDO_ENUM(NowScreen, Menu, CharacterSelect, MainGame);
KORDO_ENUM(PreGameControlOption, CPU_Difficult, GameRounds, GameTiming);
