/// Switching the shown screens (core/shown_screens.h), and the pieces of a switch between two.
#pragma once

#include <string_view>

#include "core/shown_screens.h"
#include "input/ui/kordo_screen.h"
#include "platform/base/action.h"

namespace Kordo {

/// Makes a copy of the template the current screen. A story screen is given the action.
void ShowScreen(KordoScreen* screen, Action nextScreenAction = {});
/// Calls OnHide and destroys the screen.
void HideScreen(KordoScreen* screen);
void AddShowScreen(KordoScreen* aScreen);
/// Switches the main camera's fog off.
void CheckCameraFog();

/// The first half of a switch: fades out for `seconds` with the pointer off, switches it on again and runs the action.
/// A later fade supersedes it; `onDropped` runs then.
void FadeOutToSwitch(float seconds, Action whenCovered, Action onDropped = {});
/// The second half up to the new screen: starts to fade in, ends a running battle if asked to, hides the old screen.
void BeginSwitch(float seconds, bool endBattle = true);
/// Logs a missing template: the sentence, and where to set it.
void ReportMissingScreen(std::string_view sentence, bool isError);

}  // namespace Kordo
