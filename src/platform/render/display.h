/// The screen's size and mode, and the quality level. All of it can be set and read without a window.
#pragma once

#include <string>
#include <vector>

#include "platform/math/rect.h"
#include "platform/math/vector.h"

namespace Display {

/// The screen in pixels: the resolution that was asked for, or less where the window or monitor is too small for it.
int Width();
int Height();
inline Vector2 Size() { return {Width(), Height()}; }

/// A window follows at the start of the next frame. Sizes below one pixel are ignored.
void SetResolution(int width, int height, bool fullScreen);
void SetVSync(bool enabled);
void SetCursorVisible(bool visible);

/// What the game has asked for.
struct Request {
    int width = 960;
    int height = 540;
    bool fullScreen = false;
    bool vSync = false;
    bool cursorVisible = true;
    bool operator==(const Request&) const = default;
};
const Request& Requested();

/// Holds the screen at this size whatever is asked for, until it is given zeros. For the window and for test drivers.
void PinSize(int width, int height);

/// The monitor that shows the game, in pixels; zeros while it is not known, as without a window.
Vector2 MonitorSize();
/// For the window, and for test drivers that stand for a monitor.
void SetMonitorSize(int width, int height);
/// Whether the monitor can show a picture of that size whole. Any size fits a monitor that is not known.
bool Fits(int width, int height);

/// Where a picture of the size asked for goes in a window of `room` pixels, and how many pixels it has. It keeps its
/// shape, unless the window's shape is so near that keeping it would leave only a thin black edge: then it fills the
/// window. It never has more pixels than were asked for in either direction, and is enlarged to its place.
struct WindowFit {
    Rect place;
    Vector2 screen;
};
WindowFit FitInWindow(Vector2 room, Vector2 wanted);

}  // namespace Display

/// What a quality level spends.
struct QualitySettings {
    std::string name;
    /// The scene is drawn with at most this many lines and then enlarged; the interface is always sharp.
    int maxSceneHeight = 0;
    /// Samples per pixel; 0 for no antialiasing.
    int samples = 0;
    /// Where there is no graphics card and the processor draws, the scene is smaller still and has no antialiasing.
    bool sparesProcessor = false;
    /// The share of its particles that a system draws.
    float particleShare = 1;
    /// Whether image effects run that read depth or take several passes.
    bool costlyEffects = true;
    bool shadows = true;
};

namespace Quality {

/// "Low", "Medium", "High".
std::vector<std::string> Names();
int Level();
/// The level is clamped.
void SetLevel(int level);
/// The current level's settings. Changes to them last until the next SetLevel.
QualitySettings& Settings();

}  // namespace Quality
