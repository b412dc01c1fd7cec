/*
 * Builds the overlay's objects and puts them in the shared handles, which the other functions
 * check before use. InitGUI comes first and leaves the debug texts hidden at a fixed pixel
 * position; SetDebugMode shows them, and ReInitDebuggerSize moves them to a place scaled from the
 * reference screen.
 */
#include "core/overlay.h"

#include "core/config.h"
#include "foundation/debug/debugger_ui_size.h"
#include "foundation/option_helper.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/gui.h"

namespace Kordo {
namespace {

/// Where a debug text starts out, in pixels, and where it belongs on a screen of the reference size.
struct DebuggerPlace {
    Anchor anchor;
    Vector2 first;
    Vector2 reference;
    // Pixels added to x after scaling, so it does not grow with the screen.
    int nudge;
};
constexpr Vector2 ReferenceSize{1280, 720};
constexpr DebuggerPlace Player1Place{Anchor::TopLeft, {28, 410}, {55, 570}, 70};
constexpr DebuggerPlace Player2Place{Anchor::TopRight, {930, 410}, {1225, 570}, -62};

ScreenText* CreateDebugger(std::string name, const DebuggerPlace& place) {
    auto* text = SceneObject::Create(std::move(name))->Add<ScreenText>();
    text->anchor = place.anchor;
    text->pixelOffset = place.first;
    text->bold = true;
    text->SetEnabled(false);
    return text;
}

void PlaceDebugger(ScreenText* text, const DebuggerPlace& place, int offset) {
    if (!text) return;
    // At 1920x1080 the scale is 1.5 on both axes, so player 1's text lands at x = 82.5 + 70 +
    // offset and y = 855.
    text->pixelOffset = Display::Size() / ReferenceSize * place.reference + Vector2(offset + place.nudge, 0);
    text->fontSize = static_cast<float>(DebuggerUISize::Instance().GetFontSize());
}

}  // namespace

void InitGUI() {
    SceneObject* group = SceneObject::Create("CanvasGroup");
    canvasGroup = group->Add<CanvasGroup>();
    SceneObject* object = SceneObject::Create("Canvas", group);
    canvas = object->Add<Canvas>();
    eventSystem = object->Add<EventSystem>();
    graphicRaycaster = object->Add<GraphicRaycaster>();
    standaloneInputModule = object->Add<StandaloneInputModule>();
    standaloneInputModule->forceModuleActive = true;
    // Without a configuration the canvas and its input objects still exist, but no debug texts are
    // made.
    if (!config) return;

    if (config->gameGUI.useCanvasScaler) object->Add<CanvasScaler>()->Set(config->gameGUI.canvasScaler);
    canvas->UpdateLayout();
    DebuggerUISize::Instance().SetInfo(OptionHelper::GetResolutionValueIndex());
    debugger1 = CreateDebugger("Debugger1", Player1Place);
    debugger2 = CreateDebugger("Debugger2", Player2Place);
}

void SetEventSystemEnabled(bool enabled) {
    if (eventSystem) eventSystem->SetEnabled(enabled);
}

void SetDebugMode(bool flag) {
    // Needs a configuration, unlike the texts below, which may be absent.
    config->debugOptions.debugMode = flag;
    if (debugger1) debugger1->SetEnabled(flag);
    if (debugger2) debugger2->SetEnabled(flag);
}

void ReInitDebuggerSize() {
    DebuggerUISize& size = DebuggerUISize::Instance();
    // Comes before the placing, because the offsets and the font size are read from this same
    // instance.
    size.SetInfo(OptionHelper::GetResolutionValueIndex());
    PlaceDebugger(debugger1, Player1Place, size.GetP1PositionOffSet());
    PlaceDebugger(debugger2, Player2Place, size.GetP2PositionOffSet());
}

}  // namespace Kordo
