/*
 * Ties the default moves of the base screens to the manager's commands; the methods are virtual,
 * so a derived screen can replace a move without any change for its callers.
 */
#include "screens/screen_kinds.h"

#include "core/battle_flow.h"
#include "core/config.h"
#include "core/scene_commands.h"
#include "screens/flow/mode_starters.h"
#include "screens/starters.h"

void IntroScreen::GoToMainMenu() { Kordo::StartMainMenuScreen(0.0f); }

void MainMenuScreen::Quit() { Kordo::Quit(); }
void MainMenuScreen::GoToBluetoothPlayScreen() { Kordo::StartBluetoothGameScreen(); }
void MainMenuScreen::GoToStoryModeScreen() { Kordo::StartStoryMode(); }
void MainMenuScreen::GoToVersusModeScreen() { Kordo::StartPlayerVersusPlayer(); }
void MainMenuScreen::GoToTrainingModeScreen() { Kordo::StartTrainingMode(); }
void MainMenuScreen::GoToNetworkPlayScreen() { Kordo::StartNetworkGameScreen(); }
void MainMenuScreen::GoToCreditsScreen() { Kordo::StartCreditsScreen(); }

// The fade's length is read at the moment of the call, so the configuration must be set by then.
void LoadingBattleScreen::StartBattle() { Kordo::StartGame(Kordo::config->gameGUI.gameFadeDuration, false); }
