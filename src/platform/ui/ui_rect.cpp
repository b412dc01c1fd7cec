/*
 * Works out where an interface object lies from its anchor, pivot and parent, and writes that to
 * its local position. Sizes are computed on demand by walking up the parents, while positions are
 * stored, so a parent has to be placed before its children's world positions are right.
 */
#include "platform/ui/ui_rect.h"

#include "platform/ui/canvas.h"

namespace {

/// 1 on each axis along which the anchor stretches.
Vector2 StretchOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Fill: return {1, 1};
        case Anchor::FillTop:
        case Anchor::FillBottom:
        case Anchor::FillRow: return {1, 0};
        case Anchor::FillLeft:
        case Anchor::FillRight:
        case Anchor::FillColumn: return {0, 1};
        default: return {0, 0};
    }
}

// The pivot is the origin: a size of (100, 40) with pivot (0, 1) gives a rectangle from y = -40 to
// 0.
Rect RectAround(Vector2 size, Vector2 pivot) { return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y}; }

Rect ParentRectOf(const SceneObject& object) { return object.Parent() ? LocalRectOf(*object.Parent()) : Rect{}; }

}  // namespace

Vector2 AnchorPoint(Anchor anchor) {
    switch (anchor) {
        case Anchor::Left:
        case Anchor::FillLeft: return {0, 0.5f};
        case Anchor::Right:
        case Anchor::FillRight: return {1, 0.5f};
        case Anchor::Top:
        case Anchor::FillTop: return {0.5f, 1};
        case Anchor::Bottom:
        case Anchor::FillBottom: return {0.5f, 0};
        case Anchor::TopLeft: return {0, 1};
        case Anchor::TopRight: return {1, 1};
        case Anchor::BottomLeft: return {0, 0};
        case Anchor::BottomRight: return {1, 0};
        default: return {0.5f, 0.5f};
    }
}

// Adds whatever has moved the object since the last placing: with `at` 10 and `placed` 60, a local
// x of 65 gives 15.
Vector2 UiRect::AnchoredPosition() const { return at + (Vector2(Object().LocalPosition()) - placed); }

void UiRect::SetAnchoredPosition(Vector2 position) {
    at = position;
    // Makes the object count as unmoved, or `Place` would add its drift to the new position.
    placed = Object().LocalPosition();
    Place();
}

Rect UiRect::LocalRect() const {
    const Vector2 stretch = StretchOf(anchor);
    if (stretch == Vector2(0)) return RectAround(size, Pivot());
    // A size of -20 on a stretched axis leaves a margin: 180 units in a parent of 200.
    return RectAround(size + stretch * ParentRectOf(Object()).Size(), Pivot());
}

Vector3 UiRect::WorldCenter() const { return Object().LocalToWorld(Vector3(LocalRect().Center(), 0)); }

void UiRect::Place() {
    const Rect parent = ParentRectOf(Object());
    // On a stretched axis the pivot's own share of the parent is used, so that `at` 0 and `size` 0
    // cover the parent exactly, whatever the pivot.
    const Vector2 reference = glm::mix(AnchorPoint(anchor), Pivot(), StretchOf(anchor));
    // Has to come before `placed` is overwritten, as it is measured against the old value.
    at = AnchoredPosition();
    placed = Vector2(parent.x, parent.y) + parent.Size() * reference + at;

    const Vector3 position = Object().LocalPosition();
    if (Vector2(position) != placed) Object().SetLocalPosition({placed, position.z});
}

Rect LocalRectOf(const SceneObject& object) {
    const Vector2 middle(0.5f);
    if (const auto* rect = object.Get<UiRect>()) return rect->LocalRect();
    if (const auto* canvas = object.Get<Canvas>()) return RectAround(canvas->Size(), middle);
    // Climbs until a UiRect or a canvas is found; a root without either ends in an empty
    // rectangle.
    return RectAround(ParentRectOf(object).Size(), middle);
}
