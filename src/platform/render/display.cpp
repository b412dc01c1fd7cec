#include "platform/render/display.h"

#include "platform/base/lists.h"

namespace {

Display::Request request;
int pinnedWidth = 0;
int pinnedHeight = 0;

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

int qualityLevel = 0;

}  // namespace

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

std::vector<std::string> Quality::Names() {
    std::vector<std::string> names;
    for (const QualitySettings& level : Levels()) names.push_back(level.name);
    return names;
}

int Quality::Level() { return qualityLevel; }

void Quality::SetLevel(int level) {
    qualityLevel = Math::Clamp(level, 0, Count(Levels()) - 1);
    Settings() = Levels()[qualityLevel];
}

QualitySettings& Quality::Settings() {
    static QualitySettings settings = Levels().front();
    return settings;
}
