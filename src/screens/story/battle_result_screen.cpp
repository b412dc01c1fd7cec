/*
 * Plays the screen's audio on showing and, when asked, leaves for the main menu after a delay,
 * calling the subclass's OnLeaving as the wait begins.
 */
#include "screens/story/battle_result_screen.h"

#include <utility>

#include "core/delayed_actions.h"
#include "core/subsystems.h"
#include "screens/battle/leaving.h"
#include "screens/flow/process_control_config.h"
#include "screens/screen_audio.h"

void BattleResultScreen::OnShow() {
    KordoScreen::OnShow();
    StartScreenAudio(music, onLoadSound, delayBeforePlayingMusic, stopPreviousSoundEffectsOnLoad);
}

void BattleResultScreen::BackToMainMenu() {
    // The exchange sets the flag and returns its old value, so a repeated call neither runs
    // OnLeaving again nor starts a second wait.
    if (std::exchange(isBackToMenu, true)) return;
    OnLeaving();
    StartRoutine(LeaveLater());
}

Routine BattleResultScreen::LeaveLater() {
    co_await Wait::Seconds(goMenuDelayTime);
    AbandonRunForMainMenu();
}

void AbandonRunForMainMenu() {
    Kordo::ClearSynchronizedAction();
    if (Kordo::processControlConfig) Kordo::processControlConfig->ResetAllStatus();
    Kordo::LeaveBattle(SwitchCommand::GoToMainMenu);
}
