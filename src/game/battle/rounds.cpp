/*
 * Casts a round: it clears the leftovers of the last one, then schedules the announcement and the
 * start of the fight as synchronized actions. When connected, a plain call only announces the
 * cast, and the work is done by a call with isNetSend set.
 */
#include "game/battle/battle.h"

#include "core/battle_flow.h"
#include "core/config.h"
#include "core/delayed_actions.h"
#include "core/match_events.h"
#include "core/players.h"
#include "core/sound.h"
#include "core/subsystems.h"
#include "fighters/buffs/buff_manager.h"
#include "fighters/controls_script.h"
#include "fighters/projectiles/spawned_objects.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "netcode/flux_capacitor.h"
#include "online/network_mgr.h"
#include "online/online_operations.h"
#include "screens/hud/default_battle_gui.h"
#include "screens/screen_switch.h"

namespace Kordo::Driver {
namespace {

// Seconds after the cast.
constexpr float AnnouncementDelay = 0.01f;
constexpr float TrainingStartDelay = 0.3f;

// Uses both fighters unchecked, which holds because CastNewRound has passed isIntroPlayed by then.
void TakeScoreFromRoom() {
    const NetworkMgr& room = NetworkMgr::Ins();
    p1ControlsScript->state.roundsWon = room.P1RoundsWon;
    p2ControlsScript->state.roundsWon = room.P2RoundsWon;
    if (DefaultBattleGUI* hud = DefaultBattleGUI::Current()) hud->UpdatePlayerRoundWon();
    config->currentRound = room.currentRound;
}

// The round number is read when the action runs, not when it is scheduled.
void AnnounceRound() { FireRoundBegins(config->currentRound); }
void BeginFight() { StartFight(false); }

}  // namespace

void CastNewRound(bool isNetSend) {
    if (isConnected() && !isNetSend) return fluxCapacitor->AnnounceRoundCast();
    // The flag turns away a second cast until EndGame or other code clears it, and the intro test
    // also proves that both fighters exist.
    if (newRoundCasted || !isIntroPlayed()) return;

    HideScreen(currentScreen);
    if (isConnected() && !NetworkMgr::Ins().IsFighter()) TakeScoreFromRoom();
    // Has to come before the two delayed actions below, or it would discard them as well.
    ClearSynchronizedAction();
    ClearAudioSourceList();
    isFireAlert = false;
    freezePhysics = false;
    NewRoundClear();

    const bool isTraining = gameMode == GameMode::TrainingRoom;
    DelaySynchronizedAction(AnnounceRound, AnnouncementDelay);
    DelaySynchronizedAction(BeginFight, isTraining ? TrainingStartDelay : config->roundOptions.roundStartDelay);
    newRoundCasted = true;
    IsGameEnd = false;
    fluxCapacitor->ResetForNewRound();
}

// Each object is checked for null, so this also works while fighters, controllers or the HUD are
// absent.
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

}  // namespace Kordo::Driver
