/// The canvas that every screen is shown on, made anew in each scene, and the two debug texts over it.
#pragma once

#include "platform/base/handle.h"

class Canvas;
class CanvasGroup;
class EventSystem;
class GraphicRaycaster;
class ScreenText;
class StandaloneInputModule;

namespace Kordo {

inline Handle<Canvas> canvas;
inline Handle<CanvasGroup> canvasGroup;
inline Handle<EventSystem> eventSystem;
inline Handle<GraphicRaycaster> graphicRaycaster;
inline Handle<StandaloneInputModule> standaloneInputModule;
inline Handle<ScreenText> debugger1;
inline Handle<ScreenText> debugger2;

void InitGUI();
/// Switches pointer events on or off, if there is an overlay.
void SetEventSystemEnabled(bool enabled);
/// Shows or hides the debug texts.
void SetDebugMode(bool flag);
/// Places and sizes the debug texts for the current resolution.
void ReInitDebuggerSize();

}  // namespace Kordo
