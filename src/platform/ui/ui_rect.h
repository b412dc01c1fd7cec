/// The rectangle of an interface object, anchored to the rectangle of its parent. Units are the canvas's; y is up.
#pragma once

#include <optional>

#include "platform/base/enum.h"
#include "platform/math/rect.h"
#include "platform/scene/scene_object.h"

/// A point of a rectangle, or a stretch along one of its edges (`Fill...`) or over all of it.
KORDO_ENUM(Anchor, Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Fill, FillTop,
           FillBottom, FillLeft, FillRight, FillRow, FillColumn);

/// Where an anchor lies in a rectangle, from (0, 0) at the bottom left to (1, 1); the middle of a stretch.
Vector2 AnchorPoint(Anchor anchor);

/// The object's local position is where the pivot lies. Code may move the object directly: `at` follows.
class UiRect : public Component {
public:
    Anchor anchor = Anchor::Center;
    /// From the anchor to the pivot.
    Vector2 at{0};
    /// On a stretched axis, what is added to the parent's size.
    Vector2 size{0};
    /// By default the anchor's own point, so that `TopLeft` places the top left corner.
    std::optional<Vector2> pivot;
    /// The local position that the last placing wrote, to tell when something else has moved the object.
    Vector2 placed{0};
    KORDO_FIELDS(anchor, at, size, pivot, placed)

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 Pivot() const { return pivot.value_or(AnchorPoint(anchor)); }
    /// In the object's own space.
    Rect LocalRect() const;
    Vector3 WorldCenter() const;

    /// Brings the object's local position up to date. Canvases do so for everything below them once per frame.
    void Place();
    void OnEnable() override { Place(); }
};

/// The rectangle of an object in its own space. One without a UiRect has that of its parent's size, around itself.
Rect LocalRectOf(const SceneObject& object);
