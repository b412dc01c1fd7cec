/// The root of an interface tree, its scaling to the window, and groups that fade or lock a part of it.
#pragma once

#include <vector>

#include "platform/ui/element.h"
#include "platform/ui/ui_rect.h"

class Camera;

/// `ScreenSpaceCamera` draws the canvas with its camera, so that later cameras can show models in front of a screen.
KORDO_ENUM(CanvasRenderMode, ScreenSpaceOverlay, ScreenSpaceCamera);

/// Covers the window. It places and scales its own object so that world units below it are window pixels from the
/// bottom-left corner. Children are drawn in order, parents first.
class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    /// Higher canvases are drawn later and get the pointer first.
    int sortingOrder = 0;
    /// Overlays from this order on are drawn in front of the immediate-mode interface, and so of the colour fade.
    static constexpr int InFrontOfGui = 500;
    KORDO_FIELDS(renderMode, sortingOrder)

    /// The running canvases, in drawing order.
    static std::vector<Canvas*> All();
    /// Places everything on every canvas now, for code that needs positions right after building or moving things.
    static void UpdateLayouts();

    /// Window pixels per canvas unit.
    float ScaleFactor() const;
    /// In canvas units.
    Vector2 Size() const;
    void UpdateLayout();
    /// Whether the object is drawn as a part of its parent: shown, and not a canvas of its own.
    static bool Includes(const SceneObject& child);

    void OnEnable() override;
    void OnDisable() override;
};

KORDO_ENUM(CanvasScaleMode, ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize);
/// `Expand` makes the canvas at least as large as the reference on both axes, `Shrink` at most.
KORDO_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink);
KORDO_ENUM(PhysicalUnit, Centimeters, Millimeters, Inches, Points, Picas);

struct CanvasScalerInformation {
    float defaultSpriteDPI = 96;
    float fallbackScreenDPI = 96;
    float matchWidthOrHeight = 0;
    PhysicalUnit physicalUnit = PhysicalUnit::Points;
    float referencePixelsPerUnit = 100;
    Vector2 referenceResolution{1920, 1080};
    float scaleFactor = 1;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    KORDO_FIELDS(defaultSpriteDPI, fallbackScreenDPI, matchWidthOrHeight, physicalUnit, referencePixelsPerUnit,
                 referenceResolution, scaleFactor, screenMatchMode, scaleMode)
};

/// Beside a Canvas. Without one, a canvas unit is a pixel.
class CanvasScaler : public Component, public CanvasScalerInformation {
public:
    KORDO_FIELDS_WITH_BASE(CanvasScalerInformation)

    void Set(const CanvasScalerInformation& information) { static_cast<CanvasScalerInformation&>(*this) = information; }
    float ScaleFor(Vector2 windowSize) const;
};

/// Applies to its object and everything below it, also from above a canvas.
class CanvasGroup : public UiElement {
public:
    float alpha = 1;
    bool interactable = true;
    /// When off, the pointer passes through.
    bool blocksRaycasts = true;
    /// Whether the groups above have no say in `interactable`.
    bool ignoreParentGroups = false;
    KORDO_FIELDS(alpha, interactable, blocksRaycasts, ignoreParentGroups)

    void Adjust(Look& look) const override { look.alpha *= alpha; }
};

/// Cuts off whatever its children draw outside its rectangle, and keeps the pointer from reaching that.
class Mask : public UiElement {
public:
    /// As an image's.
    float slant = 0;
    KORDO_FIELDS(slant)

    void Paint(Painter& painter, const Rect& rect, const Look& look) const override;
};
