/*
 * Connects the toolkit to the main loop and sorts canvases into drawing passes. Events are handled
 * before a frame, layouts are brought up to date before drawing, and each canvas is then painted
 * either with its camera or in the overlay.
 */
#include "platform/ui/ui.h"

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/main_loop.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/gui.h"
#include "platform/ui/painter.h"

namespace {

/// Null for an overlay. A canvas whose camera is gone is one too, so that it stays in sight.
const Camera* CameraOf(const Canvas& canvas) {
    const Camera* camera = canvas.worldCamera;
    return canvas.renderMode == CanvasRenderMode::ScreenSpaceCamera && camera && camera->IsRunning() ? camera : nullptr;
}

void DrawCanvases(const Camera* camera, DrawList& list, bool inFrontOfGui = false) {
    Painter painter(list);
    for (Canvas* canvas : Canvas::All()) {
        // With a camera this is false for every canvas, so the sorting order splits overlays only.
        const bool isInFront = camera == nullptr && canvas->sortingOrder >= Canvas::InFrontOfGui;
        if (CameraOf(*canvas) == camera && isInFront == inFrontOfGui) painter.PaintCanvas(canvas->Object());
    }
}

}  // namespace

void StartUi() {
    static bool started = false;
    if (std::exchange(started, true)) return;

    MainLoop::OnBeforeFrame.Subscribe([] {
        if (EventSystem* events = EventSystem::Current()) events->Process();
    });
    MainLoop::OnBeforeDraw.Subscribe([] {
        Canvas::UpdateLayouts();
        GuiComponent::RunAll();
    });
    Graphics::OnDrawCameraCanvases.Subscribe([](const Camera& camera, DrawList& list) { DrawCanvases(&camera, list); });
    // Later calls draw on top: ordinary overlays, then GUI components, then the canvases from
    // `InFrontOfGui` upwards.
    Graphics::OnDrawOverlay.Subscribe([](DrawList& list) {
        DrawCanvases(nullptr, list);
        GuiComponent::DrawAll(list);
        DrawCanvases(nullptr, list, true);
    });
}
