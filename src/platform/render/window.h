/// The game's window and its OpenGL ES context. A program that never opens it runs headless.
#pragma once

#include <string>

#include "platform/render/bitmap.h"

namespace Window {

enum class Mode {
    /// Feeds the devices at the start of every frame and draws at its end. Closing it asks the application to quit.
    OnScreen,
    /// Needs no display, has no events and draws only for Capture.
    OffScreen,
};

/// False, with one line in the log, when there is no display or no OpenGL ES 3. MainLoop::Shutdown closes it.
bool Open(const std::string& title, Mode mode = Mode::OnScreen);
void Close();
bool IsOpen();

/// Draws the scene as it stands and gives the picture; an empty one while the window is closed.
Bitmap Capture();
/// Writes Capture() as a PNG file. False, logged, on failure.
bool SaveScreenshot(const std::string& path);

}  // namespace Window
