/*
 * Takes a round from its cast to the start of the fight and runs the round timer. A cast clears
 * what the last round left behind, then queues the announcement and the fight as delayed actions.
 * Online, the first call only reports that this side is ready, and a second one with isNetSend
 * does the work. The newRoundCasted flag holds off further casts until ResetRoundCast clears it.
 */
#include "core/battle_flow.h"
#include "core/config.h"
#include "core/delayed_actions.h"
#include "core/match_events.h"
#include "core/players.h"
#include "core/sound.h"
#include "core/subsystems.h"
#include "fighters/controls_script.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "moves/buffs/buff_manager.h"
#include "moves/projectiles/spawned_objects.h"
#include "netcode/flux_capacitor.h"
#include "online/network_mgr.h"
#include "online/online_operations.h"
#include "screens/hud/default_battle_gui.h"
#include "screens/screen_switch.h"

namespace Kordo {
namespace {

// Seconds after the cast.
constexpr float AnnouncementDelay = 0.01f;
constexpr float TrainingStartDelay = 0.3f;

// For a client in the room that is not one of the fighters: the room's score and round number
// replace the local ones. Both fighters must exist, while the HUD may be missing.
void TakeScoreFromRoom() {
    const NetworkMgr& room = NetworkMgr::Ins();
    p1ControlsScript->state.roundsWon = room.P1RoundsWon;
    p2ControlsScript->state.roundsWon = room.P2RoundsWon;
    if (DefaultBattleGUI* hud = DefaultBattleGUI::Current()) hud->UpdatePlayerRoundWon();
    config->currentRound = room.currentRound;
}

// Reads the round number when the action runs, not when it is queued.
void AnnounceRound() { FireRoundBegins(config->currentRound); }
void BeginFight() { StartFight(false); }

}  // namespace

void CastNewRound(bool isNetSend) {
    // Returns before the checks below, so the state is reported even if the round was cast already
    // or an intro is still playing.
    if (isConnected() && !isNetSend) {
        fluxCapacitor->IsNotWaitInput = false;
        fluxCapacitor->SetLocalNetPlayerState(NetPlayerState::CastNewRound);
        return;
    }
    if (newRoundCasted || !isIntroPlayed()) return;

    HideScreen(currentScreen);
    // Comes before the announcement is queued, so that it names the room's round.
    if (isConnected() && !NetworkMgr::Ins().IsFighter()) TakeScoreFromRoom();
    // Has to precede the two delayed actions below, which it would otherwise clear as well.
    ClearSynchronizedAction();
    ClearAudioSourceList();
    isFireAlert = false;
    freezePhysics = false;
    NewRoundClear();

    const bool isTraining = gameMode == GameMode::TrainingRoom;
    DelaySynchronizedAction(AnnounceRound, AnnouncementDelay);
    // The announcement comes after 0.01 seconds. The fight follows 0.3 seconds after the cast in
    // training, and after the configured delay in other modes.
    DelaySynchronizedAction(BeginFight, isTraining ? TrainingStartDelay : config->roundOptions.roundStartDelay);
    newRoundCasted = true;
    IsGameEnd = false;
    fluxCapacitor->IsSkipIntro = false;
    if (fluxCapacitor->IsHasRecord) fluxCapacitor->DoClearRecInputFrame();
}

void ResetRoundCast() { newRoundCasted = false; }

// Each part is checked for null, so this also works while a controller, a fighter or the HUD is
// missing.
void NewRoundClear() {
    SpawnedObjects::Clear();
    if (BuffManager* buffs = GetBuffManager()) buffs->ClearAll();
    for (KordoController* controller : {GetPlayer1Controller(), GetPlayer2Controller()}) {
        if (controller) controller->SetInit();
    }
    for (ControlsScript* fighter : {p1ControlsScript.Get(), p2ControlsScript.Get()}) {
        if (fighter) fighter->SetInit();
    }
    if (DefaultBattleGUI* hud = DefaultBattleGUI::Current()) hud->ResetAlerts();
}

void StartFight(bool) {
    // Without a selected language the alert is left out, but inputs, movements and the timer are
    // still released.
    if (config->selectedLanguage) FireAlert(config->selectedLanguage->fight, nullptr);
    config->lockInputs = false;
    config->lockMovements = false;
    PlayTimer();
}

float GetTimer() { return timer; }

void SetTimer(float time) {
    // Both values are written before the event is raised, so a listener that calls GetTimer gets
    // the new time.
    timer = time;
    intTimer = Math::ToInt(time);
    FireTimer(time);
}

// Leaves the pause flag alone: a paused timer is set back but stays paused.
void ResetTimer() { SetTimer(config->roundOptions.timer); }
void PlayTimer() { pauseTimer = false; }
void PauseTimer() { pauseTimer = true; }
bool isPauseTimer() { return pauseTimer; }

}  // namespace Kordo
