/*
 * Opens the game's screens, with a fade or at once. A starter without arguments picks a duration,
 * the one with a fade time fades out for half of it, and the one with an underscore makes the
 * switch with the other half. The switches end in Switch, which shows the configured template or,
 * where there is none, reports that and runs a fallback. Network screens first pass a check for
 * the add-on. Templates are read from the config at each call, so the config must exist before a
 * screen is started.
 */
#include "screens/starters.h"

#include "core/add_ons.h"
#include "core/battle_flow.h"
#include "core/config.h"
#include "core/subsystems.h"
#include "netcode/flux_capacitor.h"
#include "online/online_operations.h"
#include "platform/base/log.h"
#include "screens/flow/mode_starters.h"
#include "screens/flow/process_control_config.h"
#include "screens/screen_kinds.h"
#include "stage/script/stage_controller.h"

namespace Kordo {
namespace {

using Starter = void (*)(float fadeTime);

// Tells BeginSwitch whether the battle ends with the switch. GoesOn is for screens that leave it
// as it is, such as the one after a versus battle.
enum class Battle { Ends, GoesOn };

/// What happens when a template is not configured. An empty sentence is not logged.
struct WhenMissing {
    std::string_view sentence;
    // Gets the same fade time as the switch that failed. With null, nothing is shown in place of
    // the missing screen.
    Starter fallback = nullptr;
    bool isError = false;
};

const GameGUI& Screens() { return config->gameGUI; }

void ToMainMenu(float fadeTime) { _StartMainMenuScreen(fadeTime); }

void FadeTo(Starter switchScreen, float fadeTime) {
    // A fade time of 1 fades out for 0.5 and hands 0.5 to the switch. The callback copies both
    // values, so it may run after this function has returned.
    const float half = fadeTime / 2;
    FadeOutToSwitch(half, [switchScreen, half] { switchScreen(half); });
}

void Switch(KordoScreen* screen, float fadeTime, Battle battle, const WhenMissing& missing) {
    // Comes before the check of the template, so it happens for a missing screen too. A fallback
    // such as _StartIntroScreen then begins a second switch of its own.
    BeginSwitch(fadeTime, battle == Battle::Ends);
    if (screen) return ShowScreen(screen);
    if (!missing.sentence.empty()) ReportMissingScreen(missing.sentence, missing.isError);
    if (missing.fallback) missing.fallback(fadeTime);
}

void SwitchToNetworkScreen(KordoScreen* screen, float fadeTime, std::string_view sentenceWhenMissing) {
    // A configured screen is of no use without the add-on, so the main menu opens instead. The
    // empty sentence keeps Switch from reporting a screen that does exist. If the template itself
    // is missing, this check is skipped and the error names the screen.
    if (screen && !isNetworkAddonInstalled) {
        Log::Warning("Network Addon not found!");
        return Switch(nullptr, fadeTime, Battle::Ends, {{}, ToMainMenu});
    }
    Switch(screen, fadeTime, Battle::Ends, {sentenceWhenMissing, ToMainMenu, true});
}

// Passed to the fade in place of _StartCharacterSelectionScreen, so that the network screen is
// dealt with at the switch and not when the fade begins. A direct call of the underscore function
// leaves this step out.
void SwitchFromLobbyToCharacterSelection(float fadeTime) {
    if (isConnected() && processControlConfig) processControlConfig->ChkDestroyNetworkScreen();
    _StartCharacterSelectionScreen(fadeTime);
}

}  // namespace

void StartIntroScreen() { StartIntroScreen(Screens().screenFadeDuration); }
void StartIntroScreen(float fadeTime) { FadeTo(_StartIntroScreen, fadeTime); }
// The intro is optional: without a template the main menu opens and nothing is logged.
void _StartIntroScreen(float fadeTime) { Switch(Screens().introScreen, fadeTime, Battle::Ends, {{}, ToMainMenu}); }

void StartOptionsScreen() { StartOptionsScreen(Screens().screenFadeDuration); }
void StartOptionsScreen(float fadeTime) { FadeTo(_StartOptionsScreen, fadeTime); }
void _StartOptionsScreen(float fadeTime) {
    Switch(Screens().optionsScreen, fadeTime, Battle::Ends, {"Options Screen not found!", ToMainMenu, true});
}

void StartCreditsScreen() { StartCreditsScreen(Screens().screenFadeDuration); }
void StartCreditsScreen(float fadeTime) { FadeTo(_StartCreditsScreen, fadeTime); }
void _StartCreditsScreen(float fadeTime) {
    Switch(Screens().creditsScreen, fadeTime, Battle::Ends, {"Credits screen not found!", ToMainMenu});
}

void StartCharacterSelectionScreen() { StartCharacterSelectionScreen(Screens().screenFadeDuration); }
void StartCharacterSelectionScreen(float fadeTime) {
    // Set when the fade starts, not when the screen appears. The underscore function does not set
    // it.
    if (isConnected()) fluxCapacitor->SetLocalNetPlayerState(NetPlayerState::CharacterSelection);
    FadeTo(SwitchFromLobbyToCharacterSelection, fadeTime);
}
void _StartCharacterSelectionScreen(float fadeTime) {
    // There is no fallback here, so a missing template is reported as an error and no other screen
    // opens.
    Switch(Screens().characterSelectionScreen, fadeTime, Battle::Ends,
           {"Character Selection Screen not found!", nullptr, true});
}

void StartStageSelectionScreen() { StartStageSelectionScreen(Screens().screenFadeDuration); }
void StartStageSelectionScreen(float fadeTime) {
    // Belongs to the faded start: a direct call of the underscore function skips it.
    CheckCameraFog();
    FadeTo(_StartStageSelectionScreen, fadeTime);
}
void _StartStageSelectionScreen(float fadeTime) {
    Switch(Screens().stageSelectionScreen, fadeTime, Battle::Ends,
           {"Stage Selection Screen not found!", nullptr, true});
}

void StartLoadingBattleScreen() { StartLoadingBattleScreen(Screens().screenFadeDuration); }
void StartLoadingBattleScreen(float fadeTime) { FadeTo(_StartLoadingBattleScreen, fadeTime); }
void _StartLoadingBattleScreen(float fadeTime) {
    // Set before the template is looked up, so the inputs are also locked when the fallback starts
    // the game. Nothing in this function unlocks them.
    config->lockInputs = true;
    // The fallback ignores the fade time it is given and uses the one configured for the game. It
    // captures nothing, which lets it convert to the plain function pointer of a Starter.
    Switch(Screens().loadingBattleScreen, fadeTime, Battle::Ends,
           {"Loading Battle Screen not found!", [](float) { _StartGame(Screens().gameFadeDuration); }});
}

void StartVersusModeScreen() { StartVersusModeScreen(Screens().screenFadeDuration); }
void StartVersusModeScreen(float fadeTime) { FadeTo(_StartVersusModeScreen, fadeTime); }
void _StartVersusModeScreen(float fadeTime) {
    Switch(Screens().versusModeScreen, fadeTime, Battle::Ends,
           {"Versus Mode Screen not found!", [](float time) { StartPlayerVersusPlayer(time); }});
}

void StartVersusModeAfterBattleScreen() { StartVersusModeAfterBattleScreen(0); }
void StartVersusModeAfterBattleScreen(float fadeTime) {
    // While a stage script runs the request is dropped and not kept for later. The underscore
    // function does not check this.
    if (StageController::Instance().isRuningScript()) return;
    FadeTo(_StartVersusModeAfterBattleScreen, fadeTime);
}
void _StartVersusModeAfterBattleScreen(float fadeTime) {
    Switch(Screens().versusModeAfterBattleScreen, fadeTime, Battle::GoesOn,
           {"Versus Mode \"After Battle\" Screen not found!", ToMainMenu});
}

void StartConnectionLostScreen() { StartConnectionLostScreen(Screens().screenFadeDuration); }
void StartConnectionLostScreen(float fadeTime) { FadeTo(_StartConnectionLostScreen, fadeTime); }
void _StartConnectionLostScreen(float fadeTime) {
    // The connection is closed before the template and the add-on are checked, so it is gone even
    // if the main menu opens instead. The host, join, network game and Bluetooth starters do the
    // same.
    EnsureNetworkDisconnection();
    SwitchToNetworkScreen(Screens().connectionLostScreen, fadeTime, "Connection Lost Screen not found!");
}

void StartHostGameScreen() { StartHostGameScreen(Screens().screenFadeDuration); }
void StartHostGameScreen(float fadeTime) { FadeTo(_StartHostGameScreen, fadeTime); }
void _StartHostGameScreen(float fadeTime) {
    EnsureNetworkDisconnection();
    SwitchToNetworkScreen(Screens().hostGameScreen, fadeTime, "Host Game Screen not found!");
}

void StartJoinGameScreen() { StartJoinGameScreen(Screens().screenFadeDuration); }
void StartJoinGameScreen(float fadeTime) { FadeTo(_StartJoinGameScreen, fadeTime); }
void _StartJoinGameScreen(float fadeTime) {
    EnsureNetworkDisconnection();
    SwitchToNetworkScreen(Screens().joinGameScreen, fadeTime, "Join To Game Screen not found!");
}

void StartNetworkGameScreen() { StartNetworkGameScreen(Screens().screenFadeDuration); }
void StartNetworkGameScreen(float fadeTime) { FadeTo(_StartNetworkGameScreen, fadeTime); }
void _StartNetworkGameScreen(float fadeTime) {
    EnsureNetworkDisconnection();
    SwitchToNetworkScreen(Screens().networkGameScreen, fadeTime, "Network Game Screen not found!");
}

void StartSearchMatchScreen() { StartSearchMatchScreen(Screens().screenFadeDuration); }
void StartSearchMatchScreen(float fadeTime) { FadeTo(_StartSearchMatchScreen, fadeTime); }
void _StartSearchMatchScreen(float fadeTime) {
    // Unlike the other network starters here, this one does not close the connection first.
    SwitchToNetworkScreen(Screens().searchMatchScreen, fadeTime, "Random Match Screen not found!");
}

void StartBluetoothGameScreen() { StartBluetoothGameScreen(Screens().screenFadeDuration); }
void StartBluetoothGameScreen(float fadeTime) { FadeTo(_StartBluetoothGameScreen, fadeTime); }
void _StartBluetoothGameScreen(float fadeTime) {
    EnsureNetworkDisconnection();
    SwitchToNetworkScreen(Screens().bluetoothGameScreen, fadeTime, "Bluetooth Game Screen not found!");
}

void StartControlTutorialScreen() { StartControlTutorialScreen(Screens().screenFadeDuration); }
void StartControlTutorialScreen(float fadeTime) { FadeTo(_StartControlTutorialScreen, fadeTime); }
void _StartControlTutorialScreen(float fadeTime) {
    Switch(Screens().controlTutorialScreen, fadeTime, Battle::GoesOn,
           {"Control Tutorial Screen not found!", ToMainMenu});
}

void StartVideoIntroScreen() { StartVideoIntroScreen(Screens().screenFadeDuration); }
void StartVideoIntroScreen(float fadeTime) { FadeTo(_StartVideoIntroScreen, fadeTime); }
void _StartVideoIntroScreen(float fadeTime) {
    // The fallbacks form a chain: without the video the intro opens, and without the intro the
    // main menu. The video's own switch lets the battle go on, but the one to the intro ends it.
    Switch(Screens().beginVedioScreen, fadeTime, Battle::GoesOn, {"VideoIntro Screen not found!", _StartIntroScreen});
}

void StartStatementScreen() { StartStatementScreen(Screens().screenFadeDuration); }
void StartStatementScreen(float fadeTime) { FadeTo(_StartStatementScreen, fadeTime); }
void _StartStatementScreen(float fadeTime) {
    Switch(Screens().statementScreen, fadeTime, Battle::GoesOn, {"Statement Screen not found!", _StartIntroScreen});
}

// The fallback is a starter with a fade of its own, so it splits the time again: given 0.5, it
// fades out for 0.25 and switches with 0.25. The Starter type picks the overload that takes a
// float.
void _StartBiographyScreen(float fadeTime) {
    Switch(Screens().biographyScreen, fadeTime, Battle::GoesOn,
           {"Biography Screen not found!", StartControlTutorialScreen});
}

void StartArcadeContinueScreen() { StartArcadeContinueScreen(0); }
void StartArcadeContinueScreen(float fadeTime) { FadeTo(_StartArcadeContinueScreen, fadeTime); }
void _StartArcadeContinueScreen(float fadeTime) {
    // Goes to the main menu without a report when there is no template, as the screen after a
    // challenge does.
    Switch(Screens().arcadeContinueScreen, fadeTime, Battle::GoesOn, {{}, ToMainMenu});
}

void StartAfterChallengeScreen() { StartAfterChallengeScreen(0); }
void StartAfterChallengeScreen(float fadeTime) { FadeTo(_StartAfterChallengeScreen, fadeTime); }
void _StartAfterChallengeScreen(float fadeTime) {
    Switch(Screens().afterChallengeScreen, fadeTime, Battle::GoesOn, {{}, ToMainMenu});
}

void StartCustomCreditsScreen() { StartCustomCreditsScreen(0); }
void StartCustomCreditsScreen(float fadeTime) { FadeTo(_StartCustomCreditsScreen, fadeTime); }
void _StartCustomCreditsScreen(float fadeTime) {
    Switch(Screens().customCreditsScreen, fadeTime, Battle::GoesOn, {"Custom Credits Screen not found!", ToMainMenu});
}

void StartConnectionLostScreenIfMainMenuNotLoaded() {
    StartConnectionLostScreenIfMainMenuNotLoaded(Screens().screenFadeDuration);
}
void StartConnectionLostScreenIfMainMenuNotLoaded(float fadeTime) {
    // With no current screen the cast gives null, which counts as not being in the main menu. So
    // does a main menu that is already being destroyed, and in both cases the connection lost
    // screen opens.
    const auto* mainMenu = dynamic_cast<MainMenuScreen*>(currentScreen.Get());
    if (!mainMenu || mainMenu->IsBeingDestroyed()) StartConnectionLostScreen(fadeTime);
}

// These getters give the configured templates and not the screens on show. The result can be null,
// which Switch handles by itself but a caller that uses the pointer directly has to check.
KordoScreen* GetBattleGUI() { return Screens().battleGUI; }
KordoScreen* GetBluetoothGameScreen() { return Screens().bluetoothGameScreen; }
KordoScreen* GetCharacterSelectionScreen() { return Screens().characterSelectionScreen; }
KordoScreen* GetConnectionLostScreen() { return Screens().connectionLostScreen; }
KordoScreen* GetCreditsScreen() { return Screens().creditsScreen; }
KordoScreen* GetHostGameScreen() { return Screens().hostGameScreen; }
KordoScreen* GetIntroScreen() { return Screens().introScreen; }
KordoScreen* GetJoinGameScreen() { return Screens().joinGameScreen; }
KordoScreen* GetLoadingBattleScreen() { return Screens().loadingBattleScreen; }
KordoScreen* GetMainMenuScreen() { return Screens().mainMenuScreen; }
KordoScreen* GetNetworkGameScreen() { return Screens().networkGameScreen; }
KordoScreen* GetOptionsScreen() { return Screens().optionsScreen; }
KordoScreen* GetStageSelectionScreen() { return Screens().stageSelectionScreen; }
KordoScreen* GetStoryModeCongratulationsScreen() { return Screens().storyModeCongratulationsScreen; }
KordoScreen* GetStoryModeContinueScreen() { return Screens().storyModeContinueScreen; }
KordoScreen* GetStoryModeGameOverScreen() { return Screens().storyModeGameOverScreen; }
KordoScreen* GetVersusModeAfterBattleScreen() { return Screens().versusModeAfterBattleScreen; }
KordoScreen* GetVersusModeScreen() { return Screens().versusModeScreen; }

}  // namespace Kordo
