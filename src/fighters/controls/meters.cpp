/// A fighter's life, gauge and rage.
#include "core/battle_flow.h"
#include "core/match_events.h"
#include "core/subsystems.h"
#include "fighters/buffs/buff_manager.h"
#include "fighters/controls/training.h"
#include "fighters/controls_script.h"
#include "fighters/fight_rules.h"

namespace {

/// Rage that lasts this many seconds or more never runs out.
constexpr float EndlessRageSeconds = 100;
/// The drain is per step, at this rate whatever the configured one is.
constexpr float RageStepsPerSecond = 60;

/// The debug start's factors on an amount: a general one and one for each player.
float DebugScaled(float amount, float general, float ofPlayer) {
    return Rules().debugOptions.startGameImmediately ? amount * general * ofPlayer : amount;
}

/// The damage scales are named after the player who deals it.
float DebugScaledDamage(float damage, int victim) {
    const DebugOptions& debug = Rules().debugOptions;
    // God mode without the debug start: player 1 takes nothing, and what player 2 takes is scaled
    // by Damage1PScale alone.
    if (debug.IsUseGodMode && !debug.startGameImmediately) return victim == 2 ? damage * debug.Damage1PScale : 0;
    // With the debug start, 10 points against player 2 at a DamageScale of 2 and a Damage1PScale
    // of 1.5 become 30.
    return DebugScaled(damage, debug.DamageScale, victim == 2 ? debug.Damage1PScale : debug.Damage2PScale);
}

void AddUpTo(float& meter, float gain, int maximum) { meter = std::min(meter + gain, static_cast<float>(maximum)); }

}  // namespace

float ControlsScript::BuffedDamage(float damage) const {
    BuffManager* buffs = Kordo::GetBuffManager();
    return buffs ? buffs->GetBuffEffectControllerByNum(playerNum)->state.SelfDamageBuffCompute.DoCompute(damage)
                 : damage;
}

bool ControlsScript::DamageMe(float damage, bool doesntKill) {
    damage = DebugScaledDamage(damage, playerNum);
    if (Kordo::gameMode == GameMode::BossBattle && playerNum == 1) damage *= Rules().bossBattleStartDamage;
    damage = BuffedDamage(damage);
    const float life = myInfo->state.currentLifePoints;
    // Measured against the amount after the scales and buffs. With 30 life left, a hit of 50
    // becomes 29 and leaves 1.
    if (doesntKill && damage >= life) damage = life - 1;
    return DamageMe(damage);
}

// Expects an amount that is already scaled. The overload above applies the debug, boss and buff
// factors before it calls this one.
bool ControlsScript::DamageMe(float damage) {
    const LifeBarTrainingMode lifeMode = TrainingMeters::Of(playerNum).life;
    const bool isTimeOver = Rules().roundOptions.hasTimer && Kordo::timer <= 0;
    if (lifeMode == LifeBarTrainingMode::Infinite || Kordo::IsGameEnd || isTimeOver) return false;
    if (Kordo::IsQuickKillMode && myInfo == Rules().player2Character) {
        // Quick kill puts half of the full life in place of the damage, in whole points: 1000
        // gives 500, so two hits end a full bar.
        const int halfLife = myInfo->lifePoints / 2;
        damage = static_cast<float>(halfLife);
    }

    float& life = myInfo->state.currentLifePoints;
    life = std::max(life - damage, 0.0f);
    Kordo::SetLifePoints(life, myInfo);
    if (lifeMode == LifeBarTrainingMode::Refill) {
        // The local life refers to the field that RefillLife writes, so after this it is full
        // again and the check for death below does not hold.
        if (life == 0) RefillLife();
        PostponeRefill(*this, &ControlsScript::RefillLife);
    }
    Kordo::FireHurt(playerNum);
    if (life == 0) state.isDead = true;
    return false;
}

void ControlsScript::AddGauge(float gaugeGain) {
    if (!Rules().gameGUI.hasGauge) return;
    const DebugOptions& debug = Rules().debugOptions;
    const float gain =
        DebugScaled(gaugeGain, debug.GaugeScale, playerNum == 1 ? debug.Gauge1PScale : debug.Gauge2PScale);
    AddUpTo(myInfo->state.currentGaugePoints, gain, myInfo->maxGaugePoints);
}

void ControlsScript::RemoveGauge(float gaugeLoss) {
    const LifeBarTrainingMode gaugeMode = TrainingMeters::Of(playerNum).gauge;
    if (!Rules().gameGUI.hasGauge || gaugeMode == LifeBarTrainingMode::Infinite) return;
    float& gauge = myInfo->state.currentGaugePoints;
    gauge = std::max(gauge - gaugeLoss, 0.0f);
    if (gaugeMode == LifeBarTrainingMode::Refill) PostponeRefill(*this, &ControlsScript::RefillGauge);
}

void ControlsScript::AddRagePower(float ragePowerGain) {
    // Rage mode takes no gains, so what a fighter would earn during it is lost.
    if (state.rageParticleIsUsing) return;
    const DebugOptions& debug = Rules().debugOptions;
    const float gain =
        DebugScaled(ragePowerGain, debug.RageScale, playerNum == 1 ? debug.Rage1PScale : debug.Rage2PScale);
    AddUpTo(myInfo->state.currentRagePower, gain, myInfo->MaxRagePower);
}

// This can take the bar below 0. RemoveRagePower() puts it back to 0 when it ends rage mode.
void ControlsScript::RemoveRagePower(float power) {
    if (TrainingMeters::Of(playerNum).rage == LifeBarTrainingMode::Infinite) return;
    if (myInfo->state.currentRagePower > 0) myInfo->state.currentRagePower -= power;
}

void ControlsScript::RemoveRagePower() {
    if (Kordo::freezePhysics || TrainingMeters::Of(playerNum).rage == LifeBarTrainingMode::Infinite) return;
    float& rage = myInfo->state.currentRagePower;
    const auto fullRage = static_cast<float>(myInfo->MaxRagePower);
    const float seconds = myInfo->RageDurationTime;
    if (rage <= 0 || seconds <= 0) {
        rage = 0;
        EndRageMode();
    } else if (seconds >= EndlessRageSeconds) {
        // With a maximum of 100 the bar is held at 99 on each call and so does not drain.
        rage = fullRage - 1;
    } else {
        // A maximum of 100 over 10 seconds takes 100 / 600, about 0.167, per step and is empty
        // after 600 steps.
        rage -= fullRage / (seconds * RageStepsPerSecond);
    }
}

void ControlsScript::StartRageMode() {
    state.rageParticleIsUsing = true;
    AddMaterialWhenRaged(true);
}

// Runs when the bar is empty and also when KillCurrentMove hands the bar back, so it leaves the
// amount of rage alone.
void ControlsScript::EndRageMode() {
    state.rageParticleIsUsing = false;
    state.rageProjectileCreated = false;
    state.rageProjectileCount = 0;
    state.RageParticleCurrentFrame = 0;
    AddMaterialWhenRaged(false);
}

void ControlsScript::RefillLife() {
    myInfo->state.currentLifePoints = static_cast<float>(myInfo->lifePoints);
    Kordo::SetLifePoints(myInfo->state.currentLifePoints, myInfo);
}

// Adds a whole bar and leaves the cut to AddUpTo: 30 of 100 would become 130 and ends at 100. The
// conditions and factors of AddGauge apply here too.
void ControlsScript::RefillGauge() { AddGauge(static_cast<float>(myInfo->maxGaugePoints)); }

// Has no effect in rage mode, because AddRagePower returns early.
void ControlsScript::RefillRage() { AddRagePower(static_cast<float>(myInfo->MaxRagePower)); }
