/// Doing things later. Local actions belong to this machine and go on during a pause. Synchronized actions belong to
/// the simulated match: the frame loop counts them down, and a rollback restores them.
#pragma once

#include "core/match_state.h"
#include "platform/scene/routine.h"

namespace Kordo {

inline DelayedActionList delayedLocalActions;

/// Rounds down. One step while the fixed step has no length.
int SecondsToSteps(float seconds);

/// A delay of n steps runs on the n-th following pass, and one of 0 on the next.
void DelayLocalAction(Action action, float seconds);
void DelayLocalAction(Action action, int steps);
void DelayLocalAction(DelayedAction delayedAction);
void FindAndRemoveDelayLocalAction(const Action& action);
void CountDownLocalActions();

void DelaySynchronizedAction(Action action, float seconds, bool isFreeze = false);
void DelaySynchronizedAction(Action action, int steps, bool isFreeze = false);
void DelaySynchronizedAction(DelayedAction delayedAction);
void ClearSynchronizedAction();
bool FindDelaySynchronizedAction(const Action& action);
/// Gives the first equal entry a new delay. False when there is none.
bool FindAndUpdateDelaySynchronizedAction(const Action& action, float seconds);
/// One simulated frame's pass. Nothing happens while `freezePhysics` is set.
void CountDownSynchronizedActions();

/// Runs the action once after that much game time, whatever scene is loaded by then.
void DoDelayAction(float aTime, Action aAction);
/// The same as a routine for the caller to start.
Routine DelayAction(float aTime, Action aAction);
Routine IEnuDelayFun(float aDelayTime, Action aAction);

}  // namespace Kordo
