/// The game's pace: the frame number, the time scale and the pause.
#pragma once

#include <cstdint>

namespace Kordo {

/// The frame loop's frame number.
inline std::int64_t currentFrame = 0;

float timeScale();
void SetTimeScale(float value);
/// The real length of a fixed step at the last time scale above 0.
float fixedUnscaledDeltaTime();

bool isPaused();
/// Stops game time, or resumes it at the configured speed, and raises OnGamePaused. A second pause does nothing.
void PauseGame(bool pause);

}  // namespace Kordo
