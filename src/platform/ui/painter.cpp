/*
 * Walks a canvas's object tree depth first and turns what the elements paint into triangles in a
 * `DrawList`. `PaintObject` sets the transform, opacity and masks for an object and its children,
 * and puts the outer values back before it returns. `Fill` works in a fixed order: cuts in the
 * object's space, the move to window pixels, masks in window pixels, then triangles and their soft
 * fringe. `Cut` and `AddFringe` work on the shared `shape` buffer, so they only make sense within
 * a `Fill`.
 */
#include "platform/ui/painter.h"

#include "platform/ui/canvas.h"

namespace {

// Half a step of an 8-bit channel; anything fainter is not worth drawing.
constexpr float Invisible = 0.5f / 255;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

DrawList::Vertex VertexOf(const Painter::Corner& corner) {
    return {corner.position, corner.uv, Color32::From(corner.color)};
}

/// Calls the function for each enabled element of the object.
template <class Function>
void ForEachElement(const SceneObject& object, Function function) {
    for (const auto& component : object.Components()) {
        const auto* element = dynamic_cast<const UiElement*>(component.get());
        if (element && element->IsEnabled()) function(*element);
    }
}

/// Scales and turns about the middle of the rectangle.
Matrix4 MatrixOf(const Look& look, const Rect& rect) {
    const Quaternion turn = Math::AngleAxis(look.degrees, Math::Forward);
    const Vector3 scale(look.scale, 1);
    const Vector3 middle(rect.Center(), 0);
    // The translation cancels what scaling and turning do to the middle. At scale 2 without a
    // turn, the middle (50, 10) goes to (100, 20), and the translation (-50, -10) brings it back,
    // plus the offset.
    return Math::Compose(middle + Vector3(look.offset, 0) - turn * (middle * scale), turn, scale);
}

}  // namespace

std::array<Vector2, 4> SlantedCorners(const Rect& rect, float slant) {
    // Height 40 and slant 0.5 give 10: the bottom edge moves 10 to the left and the top edge 10 to
    // the right, so the width at mid-height is unchanged.
    const float lean = slant * rect.height / 2;
    return {{{rect.x - lean, rect.y},
             {rect.Right() - lean, rect.y},
             {rect.Right() + lean, rect.Top()},
             {rect.x + lean, rect.Top()}}};
}

void Painter::PaintCanvas(const SceneObject& root) {
    // Of the elements above the canvas only their opacity is used; their offset, scale and turn
    // are dropped.
    Look inherited;
    for (const SceneObject* above = root.Parent(); above; above = above->Parent()) {
        ForEachElement(*above, [&](const UiElement& element) { element.Adjust(inherited); });
    }
    alpha = inherited.alpha;
    PaintObject(root, root.WorldMatrix());
    // `PaintObject` restores the inherited opacity, not 1, so it is reset here for whatever is
    // painted next.
    alpha = 1;
}

void Painter::PaintObject(const SceneObject& object, const Matrix4& place) {
    Look look;
    ForEachElement(object, [&](const UiElement& element) { element.Adjust(look); });
    // Returning here skips the children too, since their opacity is multiplied by this one.
    if (alpha * look.alpha < Invisible) return;

    const Rect rect = LocalRectOf(object);
    const Matrix4 outerTransform = std::exchange(transform, place * MatrixOf(look, rect));
    const float outerAlpha = std::exchange(alpha, alpha * look.alpha);
    // Masks that an element adds while painting apply to the elements after it on the same object
    // and to all children, until the list is cut back to this length.
    const std::size_t outerMasks = masks.size();

    ForEachElement(object, [&](const UiElement& element) { element.Paint(*this, rect, look); });
    for (const SceneObject* child : object.Children()) {
        if (!Canvas::Includes(*child)) continue;
        // `transform` already contains this object's look, so children move, scale and turn along
        // with it.
        PaintObject(*child,
                    transform * Math::Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()));
    }

    masks.resize(outerMasks);
    alpha = outerAlpha;
    transform = outerTransform;
}

void Painter::Fill(std::span<const Corner> polygon, const Ref<Texture>& texture, std::span<const HalfPlane> cuts,
                   bool additive) {
    shape.assign(polygon.begin(), polygon.end());
    // These planes are in the object's space, so they must be applied before the corners move to
    // the window. The masks are already in window pixels and have to wait until after.
    for (const HalfPlane& cut : cuts) Cut(cut);

    float opacity = 0;
    for (Corner& corner : shape) {
        corner.position = ToWindow(corner.position);
        corner.color.a *= alpha;
        opacity = std::max(opacity, corner.color.a);
    }
    for (const HalfPlane& mask : masks) Cut(mask);
    if (shape.size() < 3 || opacity < Invisible) return;

    // A fan around the first corner, which is right for convex shapes only: 5 corners give 3
    // triangles.
    triangles.clear();
    for (std::size_t i = 2; i < shape.size(); ++i) {
        triangles.insert(triangles.end(), {VertexOf(shape[0]), VertexOf(shape[i - 1]), VertexOf(shape[i])});
    }
    AddFringe();
    list.SetBlend(additive ? DrawList::Blend::Additive : DrawList::Blend::Normal);
    list.AddTriangles(triangles, texture);
    list.SetBlend(DrawList::Blend::Normal);
}

void Painter::Cut(const HalfPlane& plane) {
    kept.clear();
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Corner& from = shape[i];
        const Corner& to = shape[(i + 1) % shape.size()];
        const float fromDepth = glm::dot(plane.normal, from.position) - plane.distance;
        const float toDepth = glm::dot(plane.normal, to.position) - plane.distance;
        // Walks the edges, keeps the corners inside the plane and adds one where an edge crosses
        // it. A shape wholly outside ends up empty.
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;

        // Depths of 3 and -1 put the crossing at 3/4 of the edge. The divisor cannot be zero,
        // because exactly one of the two depths is negative here.
        const float crossing = fromDepth / (fromDepth - toDepth);
        // Where the outline leaves, the new corner starts the edge along the cut, which is to be
        // smooth. Where it comes back, the corner starts the rest of the old edge and inherits
        // that edge's flag.
        const bool leaves = fromDepth >= 0;
        kept.push_back({Math::Lerp(from.position, to.position, crossing), Math::Lerp(from.uv, to.uv, crossing),
                        Math::Lerp(from.color, to.color, crossing), leaves || from.smooth});
    }
    shape.swap(kept);
}

void Painter::AddFringe() {
    constexpr float Straight = 0.01f;
    // Twice the signed area. Its sign gives the winding, which a mirroring transform reverses, and
    // so tells on which side of an edge the outside lies.
    float area = 0;
    for (std::size_t i = 2; i < shape.size(); ++i) {
        area += Cross(shape[i - 1].position - shape[0].position, shape[i].position - shape[0].position);
    }

    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Corner& from = shape[i];
        const Corner& to = shape[(i + 1) % shape.size()];
        const Vector2 along = to.position - from.position;
        // Edges along the pixel grid get no fringe and stay crisp.
        if (!from.smooth || Math::Abs(along.x) < Straight || Math::Abs(along.y) < Straight) continue;

        // One pixel long: an anticlockwise edge along (3, 4) gives (0.8, -0.6), to its right.
        const Vector2 outward = Math::Normalized(Vector2(along.y, -along.x)) * Math::Sign(area);
        const auto faded = [&](const Corner& corner) {
            return VertexOf({corner.position + outward, corner.uv, corner.color.WithAlpha(0)});
        };
        triangles.insert(triangles.end(),
                         {VertexOf(from), VertexOf(to), faded(to), VertexOf(from), faded(to), faded(from)});
    }
}

void Painter::ClipChildren(const std::array<Vector2, 4>& corners) {
    // Negative when the transform mirrors, which turns the corners clockwise; without it the masks
    // would keep the outside.
    const float handedness = Math::Sign(Cross(transform[0], transform[1]));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 from = ToWindow(corners[i]);
        const Vector2 along = ToWindow(corners[(i + 1) % corners.size()]) - from;
        // Not normalized, which is enough for `Cut`: it uses only the signs and ratios of depths.
        const Vector2 inward = Vector2(-along.y, along.x) * handedness;
        masks.push_back({inward, glm::dot(inward, from)});
    }
}

float Painter::PixelsPerUnit() const { return Math::Length(Vector2(transform[1])); }

float Painter::SnapToPixels(float y) const {
    // On a tilted object a height matches no single row, so it is returned as it is. The second
    // test guards the division below.
    const bool isUpright = transform[0].y == 0 && transform[1].y != 0;
    if (!isUpright) return y;
    const float row = ToWindow({0, y}).y;
    // The correction is in pixels and must go back to units: row 10.3 at 2 pixels per unit lowers
    // y by 0.15.
    return y + (Math::Round(row) - row) / transform[1].y;
}
