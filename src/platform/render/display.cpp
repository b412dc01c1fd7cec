/*
 * Keeps the requested screen mode, a pinned size, the monitor's size and the quality level as
 * state of the whole program. The display setters only record values and touch no window. Width
 * and Height prefer the pinned size to the requested one. SetLevel copies a preset into the
 * settings that callers read and may change.
 */
#include "platform/render/display.h"

#include <algorithm>
#include <cmath>

#include "platform/base/lists.h"

namespace {

Display::Request request;
int pinnedWidth = 0;
int pinnedHeight = 0;
Vector2 monitor{0, 0};
/// How far apart two shapes may be, as a share of the width, and still count as one.
constexpr float ShapeTolerance = 0.02f;

const std::vector<QualitySettings>& Levels() {
    constexpr int Unlimited = 1 << 14;
    static const std::vector<QualitySettings> levels = {
        {.name = "Low",
         .maxSceneHeight = 1080,
         .samples = 2,
         .sparesProcessor = true,
         .particleShare = 0.6f,
         .costlyEffects = false},
        {.name = "Medium", .maxSceneHeight = Unlimited, .samples = 4, .particleShare = 1, .costlyEffects = false},
        {.name = "High", .maxSceneHeight = Unlimited, .samples = 4, .particleShare = 1, .costlyEffects = true},
    };
    return levels;
}

// An index into Levels(). Its start at 0 agrees with Settings(), which begins as a copy of the
// first level.
int qualityLevel = 0;

}  // namespace

// Each direction is pinned on its own: PinSize(0, 720) fixes the height and leaves the width as
// requested.
int Display::Width() { return pinnedWidth > 0 ? pinnedWidth : request.width; }
int Display::Height() { return pinnedHeight > 0 ? pinnedHeight : request.height; }

void Display::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) return;
    request.width = width;
    request.height = height;
    request.fullScreen = fullScreen;
}

void Display::SetVSync(bool enabled) { request.vSync = enabled; }
void Display::SetCursorVisible(bool visible) { request.cursorVisible = visible; }
const Display::Request& Display::Requested() { return request; }

void Display::PinSize(int width, int height) {
    pinnedWidth = width;
    pinnedHeight = height;
}

Vector2 Display::MonitorSize() { return monitor; }

// Negative sizes become zero, which Fits takes as a monitor that is not known.
void Display::SetMonitorSize(int width, int height) { monitor = Vector2(std::max(width, 0), std::max(height, 0)); }

bool Display::Fits(int width, int height) {
    const bool isKnown = monitor.x > 0 && monitor.y > 0;
    return !isKnown || (static_cast<float>(width) <= monitor.x && static_cast<float>(height) <= monitor.y);
}

Display::WindowFit Display::FitInWindow(Vector2 room, Vector2 wanted) {
    // At least one pixel each way keeps the divisions below defined.
    room = glm::max(room, Vector2(1));
    wanted = glm::max(wanted, Vector2(1));
    const float wantedShape = wanted.x / wanted.y;
    const bool isSameShape = std::abs(room.x / room.y - wantedShape) <= ShapeTolerance * wantedShape;
    // For 1920x1080 in a room of 1280x800, the shapes 1.78 and 1.6 differ too much, so the smaller
    // scale, 2/3, gives 1280x720 with a margin of 40 below and above.
    const Vector2 size =
        isSameShape ? room : glm::max(glm::round(wanted * std::min(room.x / wanted.x, room.y / wanted.y)), 1.0f);
    const Vector2 margin = glm::floor((room - size) * 0.5f);
    // Below 1 only when the place is larger than the picture: 960x540 shown at 1920x1080 gives
    // 0.5, so the screen stays at 960x540 pixels.
    const float shrink = std::min({1.0f, wanted.x / size.x, wanted.y / size.y});
    return {{margin.x, margin.y, size.x, size.y}, glm::max(glm::round(size * shrink), 1.0f)};
}

std::vector<std::string> Quality::Names() {
    std::vector<std::string> names;
    for (const QualitySettings& level : Levels()) names.push_back(level.name);
    return names;
}

int Quality::Level() { return qualityLevel; }

void Quality::SetLevel(int level) {
    qualityLevel = Math::Clamp(level, 0, Count(Levels()) - 1);
    // The copy drops changes made through Settings() and leaves the presets themselves untouched.
    Settings() = Levels()[qualityLevel];
}

QualitySettings& Quality::Settings() {
    static QualitySettings settings = Levels().front();
    return settings;
}
