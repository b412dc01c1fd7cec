/*
 * Keeps a list of the enabled canvases and lays each one out from the window size. A canvas first
 * sets its own scale and position, then the walk goes down its children, so a parent is settled
 * before anything below it is placed. The scale comes from an enabled scaler found through the
 * parents, or is 1. OnEnable and OnDisable must stay paired, because the list holds plain
 * pointers.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/render/display.h"
#include "platform/ui/painter.h"
#include "platform/ui/ui.h"

namespace {

std::vector<Canvas*> runningCanvases;

void LayOutChildren(const SceneObject& parent) {
    for (SceneObject* child : parent.Children()) {
        // A nested canvas is left out here because it is in `runningCanvases` itself and does its
        // own layout. An inactive child drops out with everything below it.
        if (!Canvas::Includes(*child)) continue;
        if (auto* rect = child->Get<UiRect>()) rect->Place();
        for (const auto& component : child->Components()) {
            auto* element = dynamic_cast<UiElement*>(component.get());
            if (element && element->IsEnabled()) element->Arrange();
        }
        LayOutChildren(*child);
    }
}

float UnitsPerInch(PhysicalUnit unit) {
    switch (unit) {
        case PhysicalUnit::Centimeters: return 2.54f;
        case PhysicalUnit::Millimeters: return 25.4f;
        case PhysicalUnit::Points: return 72;
        case PhysicalUnit::Picas: return 6;
        default: return 1;
    }
}

}  // namespace

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> sorted = runningCanvases;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return sorted;
}

void Canvas::UpdateLayouts() {
    for (Canvas* canvas : runningCanvases) canvas->UpdateLayout();
}

bool Canvas::Includes(const SceneObject& child) { return child.IsActiveSelf() && !child.Get<Canvas>(); }

float Canvas::ScaleFactor() const {
    constexpr float Smallest = 0.01f;
    const auto* scaler = Object().GetInParents<CanvasScaler>();
    // The floor keeps Size() from dividing by zero, for example when the window has no area.
    return scaler && scaler->IsEnabled() ? std::max(scaler->ScaleFor(Display::Size()), Smallest) : 1;
}

Vector2 Canvas::Size() const { return Display::Size() / ScaleFactor(); }

void Canvas::UpdateLayout() {
    SceneObject& object = Object();
    // Dividing by the parent's world scale cancels it: under a parent scaled by 2, a factor of 1
    // gives a local scale of 0.5.
    const Vector3 scale = ScaleFactor() / (object.Parent() ? object.Parent()->WorldScale() : Vector3(1));
    const Vector3 middle(Display::Size() / 2.0f, 0);
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
    if (object.Position() != middle) object.SetPosition(middle);
    LayOutChildren(object);
}

void Canvas::OnEnable() {
    StartUi();
    runningCanvases.push_back(this);
    UpdateLayout();
}

void Canvas::OnDisable() { std::erase(runningCanvases, this); }

float CanvasScaler::ScaleFor(Vector2 windowSize) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor;
    if (scaleMode == CanvasScaleMode::ConstantPhysicalSize) return fallbackScreenDPI / UnitsPerInch(physicalUnit);

    const Vector2 ratio = windowSize / glm::max(referenceResolution, Vector2(1));
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
    // A weighted geometric mean. A 3840x1080 window against 1920x1080 has ratios 2 and 1: a match
    // of 0 gives 2, 1 gives 1, and 0.5 gives about 1.41.
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

void Mask::Paint(Painter& painter, const Rect& rect, const Look& /*look*/) const {
    painter.ClipChildren(SlantedCorners(rect, slant));
}
