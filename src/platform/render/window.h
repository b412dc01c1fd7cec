/// The game's window and its OpenGL ES context. A program that never opens it runs headless.
#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/math/vector.h"
#include "platform/render/bitmap.h"

union SDL_Event;

namespace Window {

enum class Mode {
    /// Pumps events at the start of every frame and draws at its end.
    OnScreen,
    /// Needs no display, has no events and draws only for Capture.
    OffScreen,
};

/// False, with one line in the log, when there is no display or no OpenGL ES 3. MainLoop::Shutdown closes it.
bool Open(const std::string& title, Mode mode = Mode::OnScreen);
void Close();
bool IsOpen();
/// True when there is no window on screen.
bool HasFocus();

/// Every event of SDL's queue, in order. Closing the window also asks the application to quit.
inline Event<const SDL_Event&> OnEvent;
/// From SDL's window coordinates to screen pixels, whose origin is at the bottom left.
Vector2 ToScreen(Vector2 windowPoint);
/// The same for a finger, which SDL gives as fractions of the window.
Vector2 FractionToScreen(Vector2 windowFraction);

/// Draws the scene as it stands and gives the picture; an empty one while the window is closed.
Bitmap Capture();
/// Writes Capture() as a PNG file. False, logged, on failure.
bool SaveScreenshot(const std::string& path);

}  // namespace Window
