/*
 * Turns one layer into a rectangle and a function that gives the colour at a point. For rects,
 * ellipses, polygons, lines and strokes that function wraps a signed distance to the edge, which
 * growth, outline and softness turn into coverage. Text is drawn into a bitmap first and sampled
 * from there. The functions hold copies of what they need, so they may outlive the layer.
 */
#include "bake/picture/shapes.h"

#include <stb_truetype.h>

#include "platform/base/lists.h"
#include "platform/base/strings.h"

namespace bake {
namespace {

/// Negative inside the shape.
using Distance = std::function<float(Vector2)>;

float LatticeValue(glm::ivec2 cell, int seed, glm::ivec2 period) {
    for (const int axis : {0, 1}) {
        // `%` keeps the sign of a negative cell, hence the second round: with a period of 4, cell
        // -1 becomes 3.
        if (period[axis] > 0) cell[axis] = (cell[axis] % period[axis] + period[axis]) % period[axis];
    }
    std::uint32_t hash = static_cast<std::uint32_t>(cell.x) * 0x8da6b343u +
                         static_cast<std::uint32_t>(cell.y) * 0xd8163841u +
                         static_cast<std::uint32_t>(seed) * 0xcb1ab31fu;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 12) * 0x297a2d39u;
    // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
    return static_cast<float>(hash >> 8) / (1 << 24);
}

Rect BoundsOf(const std::vector<Vector2>& points, float margin) {
    Vector2 low(Math::Infinity), high(-Math::Infinity);
    for (const Vector2& point : points) {
        low = glm::min(low, point - margin);
        high = glm::max(high, point + margin);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// The place on a path that is nearest to a point.
struct Nearest {
    float distance = Math::Infinity;
    /// In pieces from the start.
    float along = 0;
    /// From the line that the piece lies on; negative on its right.
    float aside = 0;
};

// Compares squared distances and takes the root once at the end. A path of a single point has no
// pieces and stays infinitely far away, so a line of one point covers nothing.
Nearest NearestOn(const std::vector<Vector2>& path, Vector2 point) {
    Nearest best;
    for (int i = 0; i + 1 < Count(path); ++i) {
        const float wayX = path[i + 1].x - path[i].x, wayY = path[i + 1].y - path[i].y;
        const float x = point.x - path[i].x, y = point.y - path[i].y;
        const float part = Math::Clamp01((x * wayX + y * wayY) / std::max(wayX * wayX + wayY * wayY, 1e-6f));
        const float offX = x - wayX * part, offY = y - wayY * part;
        const float squared = offX * offX + offY * offY;
        if (squared < best.distance)
            best = {squared, static_cast<float>(i) + part, (wayX * y - wayY * x) / Math::Length(Vector2(wayX, wayY))};
    }
    best.distance = Math::Sqrt(best.distance);
    return best;
}

Distance RectDistance(const Rect& rect) {
    return [rect](Vector2 point) {
        // How far the point lies past the edge on each axis, negative within. In the middle of a
        // 10 by 4 rect this is (-5, -2), which makes the distance -2.
        const Vector2 beyond = glm::abs(point - rect.Center()) - rect.Size() / 2.0f;
        return Math::Length(glm::max(beyond, Vector2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f);
    };
}

// An estimate: `level` is 1 on the edge, and its excess is divided by how fast it grows. For
// circles it is exact: radius 10 and a point 20 away give 2 * 1 / 0.2 = 10. The middle has no
// slope and is handled apart.
Distance EllipseDistance(Vector2 middle, Vector2 radii) {
    return [=](Vector2 point) {
        const float level = Math::Length((point - middle) / radii);
        const float steepness = Math::Length((point - middle) / (radii * radii));
        return steepness > 0 ? level * (level - 1) / steepness : -std::min(radii.x, radii.y);
    };
}

Distance PolygonDistance(std::vector<Vector2> corners) {
    corners.push_back(corners.front());
    return [corners](Vector2 point) {
        bool inside = false;
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const Vector2 a = corners[i - 1], b = corners[i];
            // Counts the edges to the right of the point; an odd number means inside. Using the
            // same `>` for both ends counts a shared corner once and skips level edges before the
            // division by their height.
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
                inside = !inside;
            }
        }
        return NearestOn(corners, point).distance * (inside ? -1.0f : 1.0f);
    };
}

/// A Catmull-Rom curve through the points.
std::vector<Vector2> Smoothed(const std::vector<Vector2>& points) {
    constexpr int Pieces = 10;
    const auto at = [&](int index) { return points[Math::Clamp(index, 0, Count(points) - 1)]; };
    std::vector<Vector2> path;
    for (int i = 0; i + 1 < Count(points); ++i) {
        const Vector2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int piece = 0; piece < Pieces; ++piece) {
            const float t = static_cast<float>(piece) / Pieces;
            path.push_back(b + 0.5f * t *
                                   (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    // `t` stops short of 1, so the last point has to be added: three points give 2 * 10 + 1
    // places.
    path.push_back(points.back());
    return path;
}

// With {1, 0.5, 0} and a progress of 0.25 the position is 0.5, which gives 0.75. At progress 1 the
// index is already the last, so its neighbour is limited to it.
float PressureAt(const std::vector<float>& pressure, float progress) {
    if (pressure.empty()) return 1;
    const float position = progress * static_cast<float>(Count(pressure) - 1);
    const int index = Math::FloorToInt(position);
    return Math::Lerp(pressure[index], pressure[std::min(index + 1, Count(pressure) - 1)],
                      position - Math::Floor(position));
}

/// The bristles leave streaks, which open up towards the end and the sides of a dry stroke.
Distance StrokeDistance(const PictureLayer& layer) {
    constexpr float Bristles = 11;
    constexpr float StreaksAlong = 3;
    return [layer, path = Smoothed(layer.stroke)](Vector2 point) {
        const Nearest nearest = NearestOn(path, point);
        // Progress counts pieces, not length: each gap between two points of the stroke takes an
        // equal share, however long it is.
        const float progress = nearest.along / static_cast<float>(Count(path) - 1);
        const float radius = std::max(layer.width / 2 * PressureAt(layer.pressure, progress), 0.1f);
        const float outside = nearest.distance - radius;
        if (layer.dry <= 0 || outside > layer.soft + layer.grow) return outside;

        const float side = Math::Abs(nearest.aside) / radius;
        // The noise changes fast across the stroke and slowly along it, which draws its blotches
        // out into streaks.
        const float ink = Noise({nearest.aside / radius * Bristles, progress * StreaksAlong}, layer.seed, 3);
        const float dryness = layer.dry * (0.75f * Math::Pow(progress, 3) + 0.45f * side * side * side + 0.15f);
        // Where the dryness exceeds the ink, the second value is positive and cuts a gap. Taking
        // the larger one means that ink never adds paint outside the stroke.
        return std::max(outside, (dryness - ink) * radius / 3);
    };
}

Color Covering(float coverage) { return Color::White().WithAlpha(coverage); }

}  // namespace

float Noise(Vector2 point, int seed, int octaves, glm::ivec2 period) {
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < std::max(octaves, 1); ++octave) {
        const glm::ivec2 cell(glm::floor(point));
        const Vector2 ease = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
        const auto rowAt = [&](int y) {
            return Math::Lerp(LatticeValue(cell + glm::ivec2(0, y), seed + octave, period),
                              LatticeValue(cell + glm::ivec2(1, y), seed + octave, period), ease.x);
        };
        sum += weight * Math::Lerp(rowAt(0), rowAt(1), ease.y);
        total += weight;
        weight /= 2;
        point *= 2;
        // The period doubles along with the point, so the finer octaves still repeat at the
        // caller's period; 0 stays 0.
        period *= 2;
    }
    return sum / total;
}

// When several shapes are set, the first in the order of these branches wins.
PictureShape GeometricShape(const PictureLayer& layer, Vector2 pictureSize) {
    const float margin = layer.grow + layer.soft + layer.outline;
    Rect bounds;
    Distance distance;
    if (layer.rect) {
        bounds = BoundsOf({{layer.rect->x, layer.rect->y}, {layer.rect->Right(), layer.rect->Top()}}, margin);
        distance = RectDistance(*layer.rect);
    } else if (layer.ellipse) {
        const Vector2 middle(*layer.ellipse), radii(layer.ellipse->z, layer.ellipse->w);
        bounds = BoundsOf({middle - radii, middle + radii}, margin);
        distance = EllipseDistance(middle, radii);
    } else if (!layer.polygon.empty()) {
        bounds = BoundsOf(layer.polygon, margin);
        distance = PolygonDistance(layer.polygon);
    } else if (!layer.line.empty()) {
        bounds = BoundsOf(layer.line, margin + layer.width);
        distance = [layer](Vector2 point) { return NearestOn(layer.line, point).distance - layer.width / 2; };
    } else if (layer.stroke.size() > 1) {
        // The curve can swing out past its points, so it is the curve that is measured. The extra
        // margin is twice the plain radius, which leaves room for pressures up to 2.
        bounds = BoundsOf(Smoothed(layer.stroke), margin + layer.width);
        distance = StrokeDistance(layer);
    } else {
        // A stroke of a single point ends up here too. Growth, outline and softness play no part.
        return {{0, 0, pictureSize.x, pictureSize.y}, [](Vector2) { return Color::White(); }};
    }

    return {bounds,
            [distance, grow = layer.grow, outline = layer.outline, soft = std::max(layer.soft, 0.01f)](Vector2 point) {
                float outside = distance(point) - grow;
                // Growth has been applied already, so the outline straddles the grown edge: an
                // outline of 4 keeps what is within 2 of it.
                if (outline > 0) outside = Math::Abs(outside) - outline / 2;
                // The edge itself gets 0.5. With `soft` at 1, coverage falls from 1 at 0.75 inside
                // to 0 at 0.75 outside. The lower limit on `soft` prevents a division by zero.
                return Covering(glm::smoothstep(0.0f, 1.0f, 0.5f - outside / (soft * 1.5f)));
            }};
}

std::optional<PictureShape> TextShape(const PictureLayer& layer, const std::string& fontBytes, const Rect& area) {
    constexpr std::size_t HeaderSize = 16;
    const auto* data = reinterpret_cast<const unsigned char*>(fontBytes.data());
    const int offset = fontBytes.size() < HeaderSize ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
    stbtt_fontinfo font;
    if (offset < 0 || !stbtt_InitFont(&font, data, offset)) return std::nullopt;

    // In the font's units, with y down.
    std::vector<std::pair<int, int>> pens;
    std::vector<Vector2> corners{};
    int pen = 0;
    for (const char32_t character : DecodeUtf8(layer.text)) {
        const int glyph = stbtt_FindGlyphIndex(&font, static_cast<int>(character));
        // Kerning belongs between two glyphs, so it moves the pen before this glyph's place is
        // noted.
        if (!pens.empty()) pen += stbtt_GetGlyphKernAdvance(&font, pens.back().first, glyph);
        pens.emplace_back(glyph, pen);
        int left = 0, bottom = 0, right = 0, top = 0, advance = 0;
        stbtt_GetGlyphBox(&font, glyph, &left, &bottom, &right, &top);
        corners.insert(corners.end(), {{pen + left, -top}, {pen + right, -bottom}});
        stbtt_GetGlyphHMetrics(&font, glyph, &advance, nullptr);
        pen += advance;
    }
    // The margin of one unit keeps the size above zero for text that is only spaces.
    const Rect ink = BoundsOf(corners, 1);
    // The tighter side decides: ink of 1000 by 500 units in an area of 200 by 50 gets 0.1, not
    // 0.2.
    const float scale = std::min(area.width / ink.width, area.height / ink.height);

    constexpr int Margin = 2;
    Bitmap bitmap(Math::CeilToInt(ink.width * scale) + 2 * Margin, Math::CeilToInt(ink.height * scale) + 2 * Margin,
                  {255, 255, 255, 0});
    for (const auto& [glyph, x] : pens) {
        int width = 0, height = 0, left = 0, top = 0;
        unsigned char* coverage = stbtt_GetGlyphBitmap(&font, scale, scale, glyph, &width, &height, &left, &top);
        left += Math::RoundToInt((static_cast<float>(x) - ink.x) * scale) + Margin;
        top += Math::RoundToInt(-ink.y * scale) + Margin;
        for (int i = 0; i < width * height; ++i) {
            std::uint8_t& alpha = bitmap
                                      .At(Math::Clamp(left + i % width, 0, bitmap.width - 1),
                                          Math::Clamp(top + i / width, 0, bitmap.height - 1))
                                      .a;
            // The boxes of neighbouring glyphs may overlap, and a plain assignment would let the
            // clear corner of one erase the other.
            alpha = std::max(alpha, coverage[i]);
        }
        stbtt_FreeBitmap(coverage, nullptr);
    }
    const Vector2 size(bitmap.width, bitmap.height);
    // Whole pixels keep the glyphs sharp, as the area below has exactly the bitmap's size.
    Vector2 corner = glm::round(area.Center() - size / 2.0f);
    if (layer.alignLeft) corner.x = area.x;
    return BitmapShape(std::move(bitmap), {corner.x, corner.y, size.x, size.y});
}

PictureShape BitmapShape(Bitmap bitmap, const Rect& area) {
    return {
        area, [bitmap = std::move(bitmap), area](Vector2 point) {
            if (!area.Contains(point)) return Color::Clear();
            // Texel centres lie at halves, hence the shift: 3 pixels into an area 8 wide, a bitmap
            // of 4 texels is read at 3 / 8 * 4 - 0.5 = 1, exactly texel 1.
            const Vector2 texel =
                (point - Vector2(area.x, area.y)) / area.Size() * Vector2(bitmap.width, bitmap.height) - 0.5f;
            const glm::ivec2 first(glm::floor(texel));
            const auto at = [&](int x, int y) {
                return bitmap
                    .At(Math::Clamp(first.x + x, 0, bitmap.width - 1), Math::Clamp(first.y + y, 0, bitmap.height - 1))
                    .ToColor();
            };
            const Vector2 part = glm::fract(texel);
            return Math::Lerp(Math::Lerp(at(0, 0), at(1, 0), part.x), Math::Lerp(at(0, 1), at(1, 1), part.x), part.y);
        }};
}

}  // namespace bake
