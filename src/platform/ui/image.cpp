/*
 * Draws a picture or plain colour by turning a rectangle into polygons whose corners carry
 * position, texture coordinate and colour, and handing them to `Painter::Fill`. `Paint` first asks
 * `PictureArea` where the whole picture would lie, then derives every corner's coordinates from
 * that area, so the shape can cut the picture without distorting it. Gradient and partial filling
 * share one measure, the progress from 0 to 1 across the shape.
 */
#include "platform/ui/image.h"

#include "platform/ui/painter.h"
#include "platform/ui/ui_rect.h"

namespace {

/// How far a point is along a direction of a slanted rectangle, from 0 to 1: `dot(normal, point) - distance`.
Painter::HalfPlane ProgressAlong(UiDirection direction, const Rect& rect, float slant) {
    // Dividing by the extent makes progress grow by 1 across the shape, and the centre is pinned
    // to 0.5. With x = 10 and width 100, left to right, the normal is (0.01, 0) and the distance
    // 0.6 - 0.5 = 0.1, so x = 10 gives 0 and x = 110 gives 1. The `-slant` part keeps progress
    // constant along a leaning side.
    const bool sideways = direction == UiDirection::LeftToRight || direction == UiDirection::RightToLeft;
    const bool reversed = direction == UiDirection::RightToLeft || direction == UiDirection::TopToBottom;
    Vector2 normal = sideways ? Vector2(1, -slant) / rect.width : Vector2(0, 1 / rect.height);
    if (reversed) normal = -normal;
    return {normal, glm::dot(normal, rect.Center()) - 0.5f};
}

Rect Centered(Vector2 middle, Vector2 size) { return {middle.x - size.x / 2, middle.y - size.y / 2, size.x, size.y}; }

Vector2 SizeOf(const Texture& texture, const Rect& crop) {
    // A mirrored crop has a negative width, hence the `abs`. The minimum of 1 keeps `PictureArea`
    // from dividing by zero when the crop is empty.
    return glm::max(Vector2(texture.Width(), texture.Height()) * glm::abs(crop.Size()), Vector2(1));
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) Object().GetOrAdd<UiRect>()->size = SizeOf(*sprite, crop);
}

/// Where the picture would lie if the shape did not cut it.
Rect Image::PictureArea(const Rect& shape) const {
    // The box around the slanted shape: width 100, height 40 and slant 0.5 need 120 units, or the
    // leaning corners would fall outside the picture.
    const Vector2 room(shape.width + Math::Abs(slant) * shape.height, shape.height);
    if (!sprite || fit == ImageFit::Stretch) return Centered(shape.Center(), room);

    const Vector2 size = SizeOf(*sprite, crop);
    // For a room of 200 x 100 and a picture of 100 x 100 the ratios are 2 and 1: `Cover` takes 2
    // and overflows in height, `Contain` takes 1 and leaves room at the sides.
    const Vector2 ratio = room / size;
    if (fit == ImageFit::Tile) return Centered(shape.Center(), size);
    const float scale = fit == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return Centered(shape.Center(), size * scale);
}

void Image::Paint(Painter& painter, const Rect& rect, const Look& look) const {
    const float shown = Math::Clamp01(fillAmount) * look.reveal;
    if (rect.width <= 0 || rect.height <= 0 || shown <= 0) return;

    const Rect picture = PictureArea(rect);
    const bool isContained = sprite && fit == ImageFit::Contain;
    // A contained picture becomes the shape itself, upright, so frame, gradient and filling follow
    // its edges and not those of the wider rectangle.
    const Rect& shape = isContained ? picture : rect;
    const float lean = isContained ? 0 : slant;

    const Color near = Shade(color, look);
    const Color far = gradient ? Shade(*gradient, look) : near;
    const Painter::HalfPlane shading = ProgressAlong(gradientDirection, shape, lean);
    const auto cornerAt = [&](Vector2 point, bool smooth) {
        const Vector2 within = (point - Vector2(picture.x, picture.y)) / picture.Size();
        // Corners outside the picture's area get coordinates beyond the crop, which is how tiling
        // repeats. The flip of y below is needed because `crop` counts from the bottom.
        const Vector2 uv = Vector2(crop.x, crop.y) + within * crop.Size() + textureOffset;
        const Color shade = Math::Lerp(near, far, glm::dot(shading.normal, point) - shading.distance);
        return Painter::Corner{point, {uv.x, 1 - uv.y}, shade, smooth};
    };

    const Painter::HalfPlane filling = ProgressAlong(fillDirection, shape, lean);
    // The negated plane keeps points whose progress is at most `shown`. It is left out when the
    // shape is full, as it would cut nothing.
    const Painter::HalfPlane fillEnd{-filling.normal, -filling.distance - shown};
    const std::span<const Painter::HalfPlane> cuts(&fillEnd, shown < 1 ? 1 : 0);

    const std::array<Vector2, 4> outer = SlantedCorners(shape, lean);
    if (border <= 0) {
        const Painter::Corner corners[] = {cornerAt(outer[0], true), cornerAt(outer[1], true), cornerAt(outer[2], true),
                                           cornerAt(outer[3], true)};
        return painter.Fill(corners, sprite, cuts, additive);
    }

    // A frame thinner than a pixel would come and go with its position.
    const float thickness = std::max(border, 1 / painter.PixelsPerUnit());
    const std::array<Vector2, 4> inner = SlantedCorners(Centered(shape.Center(), shape.Size() - 2 * thickness), lean);
    // One quad per side. Only the outer and inner edges are smooth; fringes on the seams between
    // neighbouring quads would overlap and show in translucent frames.
    for (std::size_t side = 0; side < outer.size(); ++side) {
        const std::size_t next = (side + 1) % outer.size();
        const Painter::Corner corners[] = {cornerAt(outer[side], true), cornerAt(outer[next], false),
                                           cornerAt(inner[next], true), cornerAt(inner[side], false)};
        painter.Fill(corners, sprite, cuts, additive);
    }
}
