/*
 * Brings both fighters, the camera and the match rules back to a remembered starting point, then
 * casts a round from there. RememberBattleStart fills one static record and Cast reads it later,
 * doing nothing if the first fighter is no longer the one recorded. Cast depends on its order:
 * seed the random numbers, clear leftovers, restore fighters and camera, reset the rules, cast,
 * then restart the idle animations. Rounds won, gauge and stance are carried over from the
 * fighters as they stand at that moment.
 */
#include "netcode/loop/online_round.h"

#include "core/battle_flow.h"
#include "core/config.h"
#include "core/kordo_manager.h"
#include "core/online_status.h"
#include "core/subsystems.h"
#include "fighters/buffs/buff_manager.h"
#include "netcode/rollback/camera_snapshot.h"
#include "netcode/rollback/fighter_snapshot.h"
#include "platform/math/random.h"

namespace OnlineRound {
namespace {

struct BattleStart {
    Handle<ControlsScript> firstFighter;
    std::array<FighterBodyRecord, OnlineStatus::FighterCount> fighters;
    RRollback_CameraScriptData camera;
};

BattleStart& Remembered() {
    static BattleStart start;
    return start;
}

bool AreFightersThere() { return Kordo::p1ControlsScript && Kordo::p2ControlsScript; }

/// Keeps the rounds won, the gauge and the stance.
void ReturnToBattleStart(ControlsScript& fighter, const FighterBodyRecord& start) {
    CharacterInfo& info = *fighter.myInfo;
    // A copy, not a reference: Restore overwrites the state, and the gauge and stance are read
    // from this copy afterwards.
    const CharacterInfo::State kept = info.state;
    const int roundsWon = fighter.state.roundsWon;

    start.Restore(fighter);
    fighter.projectiles.clear();
    fighter.state.firstStepDone = true;
    fighter.state.introPlayed = true;
    fighter.state.roundsWon = roundsWon;
    info.state.currentGaugePoints = SendableGauge(kept.currentGaugePoints);
    info.state.currentRagePower = 0;
    // Compared after Restore, so the move set is switched only if the fighter ended the last round
    // in another stance than it began the battle in.
    if (info.state.currentCombatStance != kept.currentCombatStance) {
        fighter.MoveSet().ChangeMoveStances(kept.currentCombatStance);
    }
    // A rematch starts from the last battle's copy of the character, on which a buff may have left these.
    if (const auto& pristine =
            fighter.playerNum == 1 ? Kordo::Ins->OriPlayer1Character : Kordo::Ins->OriPlayer2Character) {
        info.UseContinueHit = pristine->UseContinueHit;
        info.ContinueHitSpeed = pristine->ContinueHitSpeed;
    }
}

void ResetRules() {
    GlobalInfo& config = *Kordo::config;
    Kordo::SetTimeScale(config.gameSpeed);
    Kordo::ResetTimer();
    // The timer is left reset but paused, and inputs are locked, so the round does not run down
    // while it is being cast.
    Kordo::PauseTimer();
    config.lockInputs = true;
    config.lockMovements = !config.roundOptions.allowMovement;
    Kordo::freeCamera = MatchState().freeCamera;
    Kordo::normalizedCam = MatchState().normalizedCam;
    Kordo::SetGrayScale(true);
}

/// Before the fighters are reset, because retiring a projectile undoes its buffs on them.
void ClearLeftovers() {
    SpawnedObjects::Clear();
    if (BuffManager* buffs = Kordo::GetBuffManager()) {
        buffs->ClearAll();
        buffs->goNewRound = false;
    }
}

void RestartIdle(ControlsScript& fighter) {
    fighter.ClearState();
    MoveSetScript& moveSet = fighter.MoveSet();
    const BasicMoveInfo& idle = moveSet.basicMoves->idle;
    moveSet.PlayBasicMove(idle, MoveSetScript::GetAnimationString(idle, 1), 0.0f, true);
}

}  // namespace

// Rounds down before clamping: 130.7 becomes 130, and 300 becomes 255.
float SendableGauge(float gauge) { return Math::Clamp(Math::Floor(gauge), 0.0f, MaxSentGauge); }

void RememberBattleStart() {
    // Until both fighters are marked as started, the earlier record stays untouched.
    if (!Kordo::p1ControlsScript->FIsStart || !Kordo::p2ControlsScript->FIsStart) return;
    BattleStart& start = Remembered();
    start.firstFighter = Kordo::p1ControlsScript;
    for (const int slot : {0, 1}) start.fighters[slot].Save(*Kordo::GetControlsScript(slot + 1));
    if (Kordo::cameraScript) start.camera.Save(*Kordo::cameraScript);
}

void Cast() {
    const BattleStart& start = Remembered();
    if (!AreFightersThere() || start.firstFighter != Kordo::p1ControlsScript) return;
    // A constant seed makes the draws of this round independent of how many the previous one used.
    Random::Fight().Seed(0);
    ClearLeftovers();
    for (const int slot : {0, 1}) ReturnToBattleStart(*Kordo::GetControlsScript(slot + 1), start.fighters[slot]);
    if (Kordo::cameraScript) start.camera.Restore(*Kordo::cameraScript);
    ResetRules();

    Kordo::ResetRoundCast();
    Kordo::CastNewRound(true);
    RestartIdle(*Kordo::p1ControlsScript);
    RestartIdle(*Kordo::p2ControlsScript);
}

}  // namespace OnlineRound
