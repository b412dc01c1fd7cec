/*
 * Keeps its own copy of the time scale beside the platform's; a pause is a scale of 0.
 */
#include "core/game_time.h"

#include "core/config.h"
#include "core/match_events.h"
#include "platform/scene/time.h"

namespace Kordo {
namespace {

float _timeScale = 1;
float _fixedUnscaleDeltaTime = 0.01666f;

}  // namespace

float timeScale() { return _timeScale; }
float fixedUnscaledDeltaTime() { return _fixedUnscaleDeltaTime; }
bool isPaused() { return _timeScale <= 0; }

void SetTimeScale(float value) {
    _timeScale = value;
    Time::SetScale(value);
    // Skipped at 0, which would divide by zero. A step of 0.02 at scale 2 gives 0.01.
    if (value > 0) _fixedUnscaleDeltaTime = Time::FixedStep() / value;
}

void PauseGame(bool pause) {
    // Resuming has no such guard: PauseGame(false) on a running game raises the event again.
    if (pause && _timeScale == 0) return;
    SetTimeScale(pause ? 0 : config->gameSpeed);
    OnGamePaused.Raise(pause);
}

}  // namespace Kordo
