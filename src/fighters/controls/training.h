/// What training mode does to a fighter's three meters.
#pragma once

#include "core/config/round_options.h"

class ControlsScript;

/// One player's training options. Outside training everything is Normal.
struct TrainingMeters {
    LifeBarTrainingMode life = LifeBarTrainingMode::Normal;
    LifeBarTrainingMode gauge = LifeBarTrainingMode::Normal;
    LifeBarTrainingMode rage = LifeBarTrainingMode::Normal;

    static TrainingMeters Of(int playerNum);
};

bool IsTraining();
/// Keeps a refill queued for each meter that refills, and tops up those that are infinite.
void StepTrainingRefills(ControlsScript& fighter);
/// Queues the refill, or pushes a queued one back to the full delay.
void PostponeRefill(ControlsScript& fighter, void (ControlsScript::*refill)());
