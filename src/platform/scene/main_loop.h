/// One frame of the program. Platform services hook into it through the events, which are listed in frame order.
#pragma once

#include "platform/base/event.h"

namespace MainLoop {

/// Before a pending scene load and any callback: pump the window and devices here.
inline Event<> OnFrameBegin;
/// Around each fixed step. A frame runs none, one or several.
inline Event<> OnStepBegin;
inline Event<> OnStepEnd;
/// After the steps and before the components' OnFrame: pointer events are delivered here.
inline Event<> OnBeforeFrame;
/// After the components' OnFrame and the routines, before OnLateFrame.
inline Event<> OnAnimate;
/// After OnLateFrame and after the frame's destructions: the interface is laid out here.
inline Event<> OnBeforeDraw;
inline Event<> OnDraw;
inline Event<> OnFrameEnd;
/// Raised by Shutdown, after every object is gone: flush and close here.
inline Event<> OnShutdown;

/// Reads the clock and runs one frame.
void RunFrame();
/// Gives every component OnQuit, destroys all objects and raises OnShutdown.
void Shutdown();

}  // namespace MainLoop
