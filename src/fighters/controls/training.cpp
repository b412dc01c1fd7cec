/*
 * Applies the training room's options to a fighter's life, gauge and rage. StepTrainingRefills
 * looks up the player's three modes, keeps one delayed refill waiting for each meter set to
 * refill, and fills the infinite ones at once. The queue of delayed actions is the only record of
 * a waiting refill, which is found again by its fighter and refill method. PostponeRefill uses the
 * same pair to restart the delay.
 */
#include "fighters/controls/training.h"

#include "core/delayed_actions.h"
#include "fighters/controls_script.h"
#include "fighters/fight_rules.h"

namespace {

void KeepRefillQueued(ControlsScript& fighter, LifeBarTrainingMode mode, void (ControlsScript::*refill)()) {
    if (!IsTraining()) return;
    const Action action(&fighter, refill);
    // One that was queued before the player changed the option must not run after it.
    if (mode != LifeBarTrainingMode::Refill) return Kordo::delayedSynchronizedActions.Remove(action);
    // Queued only if none is waiting, so repeated steps neither pile up refills nor restart the
    // delay.
    if (!Kordo::FindDelaySynchronizedAction(action)) {
        Kordo::DelaySynchronizedAction(action, Rules().trainingModeOptions.refillTime);
    }
}

bool NeedsTopUp(LifeBarTrainingMode mode, float value, int maximum) {
    return mode == LifeBarTrainingMode::Infinite && value < static_cast<float>(maximum);
}

}  // namespace

bool IsTraining() { return Kordo::gameMode == GameMode::TrainingRoom; }

TrainingMeters TrainingMeters::Of(int playerNum) {
    // Outside training the modes are all Normal, so nothing is topped up.
    if (!IsTraining()) return {};
    const TrainingModeOptions& options = Rules().trainingModeOptions;
    // Any number other than 1 gets the second player's options.
    if (playerNum == 1) return {options.p1Life, options.p1Gauge, options.p1Rage};
    return {options.p2Life, options.p2Gauge, options.p2Rage};
}

void StepTrainingRefills(ControlsScript& fighter) {
    const TrainingMeters meters = TrainingMeters::Of(fighter.playerNum);
    KeepRefillQueued(fighter, meters.life, &ControlsScript::RefillLife);
    KeepRefillQueued(fighter, meters.gauge, &ControlsScript::RefillGauge);
    KeepRefillQueued(fighter, meters.rage, &ControlsScript::RefillRage);

    const CharacterInfo& info = *fighter.myInfo;
    if (NeedsTopUp(meters.gauge, info.state.currentGaugePoints, info.maxGaugePoints)) fighter.RefillGauge();
    if (NeedsTopUp(meters.life, info.state.currentLifePoints, info.lifePoints)) fighter.RefillLife();
    if (NeedsTopUp(meters.rage, info.state.currentRagePower, info.MaxRagePower)) fighter.RefillRage();
}

void PostponeRefill(ControlsScript& fighter, void (ControlsScript::*refill)()) {
    const Action action(&fighter, refill);
    const float delay = Rules().trainingModeOptions.refillTime;
    if (!Kordo::FindAndUpdateDelaySynchronizedAction(action, delay)) Kordo::DelaySynchronizedAction(action, delay);
}
