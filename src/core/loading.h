/// The load of the full configuration behind the loading screen.
#pragma once

#include <string>

#include "platform/base/action.h"

namespace Kordo {

/// The program started without its full configuration.
inline bool IsInitUseLoading = false;
/// True from such a start until the loading screen closes.
inline bool FIsUseLoading = false;
inline bool FHasLoadingScreen = false;
inline bool FIsLoadingFinish = false;
inline bool FIsLoadCharacterFinish = false;
inline bool FIsOpenLoadingScreen = false;
/// The game time at which the loading screen opened.
inline float FOpenLoadingTime = 0;
/// Runs when the loading screen may close.
inline Action LoadingEndAction;

inline bool IsOpenLoadingScreen() { return FIsOpenLoadingScreen; }
/// Also notes the time.
void SetIsOpenLoadingScreen(bool isOpen);

/// From the title screen to the main menu, by way of the loading screen when there is something to load. The game
/// does it (game/loading/loading.h), reached through the scene driver.
void StartLoading();
/// Runs the end action once the load has finished and its screen was up for long enough.
void CloseLoadingScreenWhenDue();

/// The scene's percentage text, where it has one.
void SetLoadingActive(bool active);
void SetLoadingProgress(float progress);
void SetLoadingText(const std::string& text);

}  // namespace Kordo
