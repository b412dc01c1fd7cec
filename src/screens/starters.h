/// The starters of plain screens. Each kind has three: without an argument it takes the configured fade time, with
/// one it fades out for half of it and then switches, and the form with an underscore switches at once and fades in.
/// The starters that also set up a game mode are in mode_starters.h.
#pragma once

#include "screens/screen_switch.h"

namespace Kordo {

void StartIntroScreen();
void StartIntroScreen(float fadeTime);
void _StartIntroScreen(float fadeTime);

void StartOptionsScreen();
void StartOptionsScreen(float fadeTime);
void _StartOptionsScreen(float fadeTime);

void StartCreditsScreen();
void StartCreditsScreen(float fadeTime);
void _StartCreditsScreen(float fadeTime);

void StartCharacterSelectionScreen();
void StartCharacterSelectionScreen(float fadeTime);
void _StartCharacterSelectionScreen(float fadeTime);

void StartStageSelectionScreen();
void StartStageSelectionScreen(float fadeTime);
void _StartStageSelectionScreen(float fadeTime);

void StartLoadingBattleScreen();
void StartLoadingBattleScreen(float fadeTime);
void _StartLoadingBattleScreen(float fadeTime);

void StartVersusModeScreen();
void StartVersusModeScreen(float fadeTime);
void _StartVersusModeScreen(float fadeTime);

/// Without an argument it switches at once.
void StartVersusModeAfterBattleScreen();
void StartVersusModeAfterBattleScreen(float fadeTime);
void _StartVersusModeAfterBattleScreen(float fadeTime);

void StartConnectionLostScreen();
void StartConnectionLostScreen(float fadeTime);
void _StartConnectionLostScreen(float fadeTime);

void StartHostGameScreen();
void StartHostGameScreen(float fadeTime);
void _StartHostGameScreen(float fadeTime);

void StartJoinGameScreen();
void StartJoinGameScreen(float fadeTime);
void _StartJoinGameScreen(float fadeTime);

void StartNetworkGameScreen();
void StartNetworkGameScreen(float fadeTime);
void _StartNetworkGameScreen(float fadeTime);

void StartSearchMatchScreen();
void StartSearchMatchScreen(float fadeTime);
void _StartSearchMatchScreen(float fadeTime);

void StartBluetoothGameScreen();
void StartBluetoothGameScreen(float fadeTime);
void _StartBluetoothGameScreen(float fadeTime);

void StartControlTutorialScreen();
void StartControlTutorialScreen(float fadeTime);
void _StartControlTutorialScreen(float fadeTime);

void StartVideoIntroScreen();
void StartVideoIntroScreen(float fadeTime);
void _StartVideoIntroScreen(float fadeTime);

void StartStatementScreen();
void StartStatementScreen(float fadeTime);
void _StartStatementScreen(float fadeTime);

/// Its fading form, which may show the loading screen first, is with the mode starters.
void _StartBiographyScreen(float fadeTime);

/// Without an argument it switches at once.
void StartArcadeContinueScreen();
void StartArcadeContinueScreen(float fadeTime);
void _StartArcadeContinueScreen(float fadeTime);

/// Without an argument it switches at once.
void StartAfterChallengeScreen();
void StartAfterChallengeScreen(float fadeTime);
void _StartAfterChallengeScreen(float fadeTime);

/// Without an argument it switches at once.
void StartCustomCreditsScreen();
void StartCustomCreditsScreen(float fadeTime);
void _StartCustomCreditsScreen(float fadeTime);

void StartConnectionLostScreenIfMainMenuNotLoaded();
void StartConnectionLostScreenIfMainMenuNotLoaded(float fadeTime);

// The configured templates

KordoScreen* GetBattleGUI();
KordoScreen* GetBluetoothGameScreen();
KordoScreen* GetCharacterSelectionScreen();
KordoScreen* GetConnectionLostScreen();
KordoScreen* GetCreditsScreen();
KordoScreen* GetHostGameScreen();
KordoScreen* GetIntroScreen();
KordoScreen* GetJoinGameScreen();
KordoScreen* GetLoadingBattleScreen();
KordoScreen* GetMainMenuScreen();
KordoScreen* GetNetworkGameScreen();
KordoScreen* GetOptionsScreen();
KordoScreen* GetStageSelectionScreen();
KordoScreen* GetStoryModeCongratulationsScreen();
KordoScreen* GetStoryModeContinueScreen();
KordoScreen* GetStoryModeGameOverScreen();
KordoScreen* GetVersusModeAfterBattleScreen();
KordoScreen* GetVersusModeScreen();

}  // namespace Kordo
