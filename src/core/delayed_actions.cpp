/*
 * Turns delays into steps and feeds two lists, one local and one synchronized, that are counted
 * down by separate passes. The overloads hand over from seconds to steps to a DelayedAction, which
 * is queued. DoDelayAction bypasses both lists and waits in a routine.
 */
#include "core/delayed_actions.h"

#include "core/config.h"
#include "core/kordo_manager.h"
#include "platform/scene/time.h"

namespace Kordo {
namespace {

int WholeSteps(float seconds) {
    // At 60 frames per second, 0.25 seconds give 15 steps and 0.01 seconds give 0, which runs on
    // the next pass.
    return Math::FloorToInt(static_cast<float>(config ? config->fps : GlobalInfo::DefaultFps) * seconds);
}

}  // namespace

int SecondsToSteps(float seconds) { return Time::FixedStep() > 0 ? WholeSteps(seconds) : 1; }

// The argument's type picks the unit: 2 means two steps, 2.0f two seconds.
void DelayLocalAction(Action action, float seconds) { DelayLocalAction(std::move(action), SecondsToSteps(seconds)); }
void DelayLocalAction(Action action, int steps) { DelayLocalAction(DelayedAction(std::move(action), steps)); }
void DelayLocalAction(DelayedAction delayedAction) { delayedLocalActions.Add(std::move(delayedAction)); }
void FindAndRemoveDelayLocalAction(const Action& action) { delayedLocalActions.Remove(action); }
void CountDownLocalActions() { delayedLocalActions.CountDown(DelayedActionList::Removal::AfterRunning); }

void DelaySynchronizedAction(Action action, float seconds, bool isFreeze) {
    DelaySynchronizedAction(std::move(action), SecondsToSteps(seconds), isFreeze);
}
void DelaySynchronizedAction(Action action, int steps, bool isFreeze) {
    DelaySynchronizedAction(DelayedAction(std::move(action), steps, isFreeze));
}
void DelaySynchronizedAction(DelayedAction delayedAction) { delayedSynchronizedActions.Add(std::move(delayedAction)); }
void ClearSynchronizedAction() { delayedSynchronizedActions.Clear(); }
bool FindDelaySynchronizedAction(const Action& action) { return delayedSynchronizedActions.Find(action) != nullptr; }

bool FindAndUpdateDelaySynchronizedAction(const Action& action, float seconds) {
    DelayedAction* found = delayedSynchronizedActions.Find(action);
    // Restarts the delay from now instead of adding to what is left.
    if (found) found->steps = WholeSteps(seconds);
    return found != nullptr;
}

void CountDownSynchronizedActions() {
    // The entry is gone before its action runs, so an action that looks for itself finds only
    // another equal entry, and can queue itself anew.
    if (!freezePhysics) delayedSynchronizedActions.CountDown(DelayedActionList::Removal::BeforeRunning);
}

void DoDelayAction(float aTime, Action aAction) {
    // Without an instance to run the routine, the action is dropped.
    if (Ins) Ins->StartRoutine(DelayAction(aTime, std::move(aAction)));
}

Routine DelayAction(float aTime, Action aAction) {
    co_await Wait::Seconds(aTime);
    aAction();
}

Routine IEnuDelayFun(float aDelayTime, Action aAction) { return DelayAction(aDelayTime, std::move(aAction)); }

}  // namespace Kordo
