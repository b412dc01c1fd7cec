/*
 * Draws two kinds of texture by formula: an atlas of particle shapes and a tile of Perlin noise.
 * For the atlas, each name in the recipe is looked up in `Shapes`, and PixelOf calls the function
 * found there at several points of a pixel and averages the answers into a grey and an alpha.
 * Noise is computed once per pixel and is opaque. Both bakers end in EmitTexture, which writes the
 * PNG and emits the node that refers to it. Random parts of a shape are seeded by wedge index, so
 * a recipe draws the same picture at each bake.
 */
#include <stb_perlin.h>

#include <algorithm>
#include <cmath>

#include "bake/scenery/scenery_recipes.h"
#include "platform/base/lists.h"
#include "platform/content/reflection.h"
#include "platform/math/random.h"

namespace bake {
namespace {

constexpr int CellSize = 256;
// Per axis, so a pixel averages 4 points, at a quarter and three quarters of its width and height.
constexpr int Samples = 2;
/// Shapes leave this share of their cell free, so that filtering never reaches a neighbour.
constexpr float Margin = 0.04f;
constexpr int NoiseSize = 128;
constexpr float FullTurn = 2 * Math::Pi;

/// A shape's brightness and cover at a point of the square from -1 to 1, y up. Long shapes point along +x.
struct Ink {
    float brightness;
    float cover;
};
using Shape = Ink (*)(Vector2 point);

// The brightness is passed on outside the shape too, where a cover of 0 gives it no weight in
// PixelOf.
Ink If(bool isInside, float brightness = 1) { return {brightness, isInside ? 1.0f : 0.0f}; }
float Radius(Vector2 point) { return Math::Length(point); }
float Square(float value) { return value * value; }

/// One of `count` wedges around the centre: a number from 0 to 1 of its own, and how near the point is to its middle.
struct Wedge {
    Wedge(Vector2 point, int count) {
        const float place = (std::atan2(point.y, point.x) / FullTurn + 0.5f) * static_cast<float>(count);
        // atan2 reaches half a turn on the -x axis, where `place` equals `count`; the remainder
        // folds that back to wedge 0.
        const int index = Math::ToInt(place) % count;
        isOdd = index % 2 == 1;
        lot = Random(index).Value();
        // 0 on both edges of the wedge and 1 on its middle line: a place of 3.25 gives 1 - |0.5 -
        // 1| = 0.5.
        nearness = 1 - std::abs(2 * Math::Repeat(place, 1) - 1);
    }
    bool isOdd;
    float lot;
    float nearness;
};

Ink Glow(Vector2 p) { return {1, Square(Math::Clamp01(1 - Radius(p)))}; }
Ink Vignette(Vector2 p) { return {1, glm::smoothstep(0.07f, 0.3f, Radius(p))}; }
Ink Disc(Vector2 p) { return If(Radius(p) < 1); }
Ink Ring(Vector2 p) { return If(Radius(p) < 1 && Radius(p) > 0.9f); }
Ink Star(Vector2 p) { return If(std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y)) < 1); }
// The two slopes meet at x = 0.6, where both are 1, so it widens slowly from x = -1 and closes
// quickly towards x = 1.
Ink Streak(Vector2 p) { return If(std::abs(p.y) < std::min((1 + p.x) / 1.6f, (1 - p.x) / 0.4f)); }
// What a slightly larger disc, centred at x = -0.3, leaves of the unit disc: on the x axis, from
// 0.72 to 1.
Ink Crescent(Vector2 p) { return If(Radius(p) < 1 && Radius(p + Vector2(0.3f, 0)) > 1.02f); }
Ink Leaf(Vector2 p) { return If(std::abs(p.y) < 0.55f * (1 - Square(p.x)) * (1 - 0.3f * p.x), p.y > 0 ? 1 : 0.8f); }
Ink Shard(Vector2 p) { return If(p.x > -0.6f + 0.4f * p.y && std::abs(p.y) < 0.45f * (1 - p.x), p.y > 0 ? 1 : 0.7f); }

Ink Burst(Vector2 p) {
    const Wedge spike(p, 14);
    // Long and short spikes take turns, which needs an even number of wedges to hold across the
    // seam at -x.
    const float tip = spike.isOdd ? 0.5f + 0.2f * spike.lot : 0.75f + 0.25f * spike.lot;
    return If(Radius(p) < Math::Lerp(0.34f, tip, std::pow(spike.nearness, 1.6f)));
}

Ink Rays(Vector2 p) {
    const Wedge ray(p, 44);
    const float start = 0.25f + 0.4f * ray.lot;
    // Nearness never exceeds 1, so a ray is empty up to `start` and widens from there. Its cover
    // falls from 1 at radius 0.8 to 0 at the rim.
    return {1, If(ray.nearness > 1 - 0.7f * (Radius(p) - start)).cover * Math::InverseLerp(1, 0.8f, Radius(p))};
}

Ink Puff(Vector2 p) {
    constexpr Vector3 Lobes[] = {{0, 0.3f, 0.6f}, {-0.5f, -0.1f, 0.46f}, {0.5f, -0.05f, 0.48f}, {0, -0.35f, 0.5f}};
    const auto covers = [&](Vector2 point) {
        return std::any_of(std::begin(Lobes), std::end(Lobes),
                           [&](const Vector3& lobe) { return Radius(point - Vector2(lobe)) < lobe.z; });
    };
    // A point stays bright while the point a little below and to the right of it is also inside,
    // so the lower right rim is shaded. (0, -0.8) lies in the bottom lobe, but (0.1, -1.04) in
    // none, which gives 0.8.
    return If(covers(p), covers(p + Vector2(0.1f, -0.24f)) ? 1 : 0.8f);
}

/// Points up.
Ink Flame(Vector2 p) {
    const float height = Math::InverseLerp(-0.45f, 1, p.y);
    const float lean = 0.16f * height * std::sin(height * 6);
    // A round foot of radius 0.55 below, a leaning tongue above. At the seam the height is 0, so
    // the tongue is also 0.55 to each side and does not lean yet.
    return If(p.y < -0.45f ? Radius(p + Vector2(0, 0.45f)) < 0.55f
                           : std::abs(p.x - lean) < 0.55f * std::pow(1 - Square(height), 1.8f));
}

Ink Hexagon(Vector2 p) {
    // Distance in hexagons: 1 on the whole outline, whose corners are at y = 1 and -1 and whose
    // upright sides are at x = 0.866 and -0.866.
    const float reach = std::max(std::abs(p.x), std::abs(p.x) * 0.5f + std::abs(p.y) * 0.866f) / 0.866f;
    const bool isLine = reach > 0.88f || std::abs(reach - 0.62f) < 0.025f;
    return {1, reach > 1 ? 0 : isLine ? 1 : 0.15f + 0.35f * Square(reach)};
}

Ink Bird(Vector2 p) {
    const float span = std::abs(p.x);
    return If(std::abs(p.y - 0.38f * std::sin(span * 2.4f) + 0.1f) < 0.13f * (1 - span));
}

/// A soft bar, for mist, glints and ribbons.
Ink Band(Vector2 p) { return {1, Square(Math::Clamp01(1 - std::abs(p.y))) * Math::Clamp01(1 - Square(p.x))}; }

constexpr std::pair<std::string_view, Shape> Shapes[] = {
    {"Glow", Glow},       {"Disc", Disc},         {"Ring", Ring}, {"Star", Star},
    {"Burst", Burst},     {"Streak", Streak},     {"Puff", Puff}, {"Flame", Flame},
    {"Hexagon", Hexagon}, {"Crescent", Crescent}, {"Leaf", Leaf}, {"Shard", Shard},
    {"Rays", Rays},       {"Bird", Bird},         {"Band", Band}, {"Vignette", Vignette},
};

Color32 PixelOf(Shape shape, int x, int y) {
    Ink sum{0, 0};
    for (int sample = 0; sample < Samples * Samples; ++sample) {
        const Vector2 within = (Vector2(sample % Samples, sample / Samples) + 0.5f) / static_cast<float>(Samples);
        const Vector2 point = ((Vector2(x, y) + within) / static_cast<float>(CellSize) * 2.0f - 1.0f) / (1 - Margin);
        // A point in the margin adds nothing, yet the cover is still divided by all the samples.
        if (std::max(std::abs(point.x), std::abs(point.y)) > 1) continue;
        const Ink ink = shape({point.x, -point.y});
        sum = {sum.brightness + ink.brightness * ink.cover, sum.cover + ink.cover};
    }
    // Weighted by cover, so empty samples do not darken an edge: brightnesses 1, 1 and 0.8 with
    // one sample empty give a grey of 0.93 and an alpha of 0.75. A pixel without cover is white
    // and fully transparent.
    const float grey = sum.cover > 0 ? sum.brightness / sum.cover : 1;
    return Color32::From({grey, grey, grey, sum.cover / (Samples * Samples)});
}

/// Noise that repeats seamlessly, so that it can be slid across a surface.
struct NoiseDescription {
    /// How many bumps fit across and down. Fewer down than across draws streaks that run down.
    Vector2 cells{16};
    /// Thin bright lines where the noise crosses its middle, as light on water, in place of soft patches.
    bool ridged = false;
    /// How far the darkest grey lies below white.
    float contrast = 1;
    KORDO_FIELDS(cells, ridged, contrast)
};

struct AtlasDescription {
    std::vector<std::string> shapes;
    KORDO_FIELDS(shapes)
};

}  // namespace

void EmitTexture(Job& job, const std::string& id, const Bitmap& bitmap, bool repeats) {
    Node texture;
    texture.Set("file", job.WriteMedia(id + ".png", bitmap.EncodePng()));
    if (repeats) texture.Set("wrap", "Repeat");
    job.Emit(id, "Texture", texture);
}

void BakeParticleAtlas(Job& job) {
    AtlasDescription description;
    Read(description, job.source, job.reader);
    // The smallest square that holds them all: 5 shapes take 3 by 3 cells, and index 4 lands in
    // column 1, row 1. An empty list still gets one cell.
    const int side = std::max(Math::CeilToInt(std::sqrt(static_cast<float>(description.shapes.size()))), 1);
    Bitmap atlas(side * CellSize, side * CellSize);
    for (int cell = 0; cell < Count(description.shapes); ++cell) {
        const std::string& name = description.shapes[cell];
        const auto* shape =
            std::find_if(std::begin(Shapes), std::end(Shapes), [&](const auto& entry) { return entry.first == name; });
        // One unknown name ends the bake before anything is written or emitted.
        if (shape == std::end(Shapes))
            return job.reader.Fail(job.source["shapes"], "there is no shape \"" + name + "\"");
        for (int y = 0; y < CellSize; ++y) {
            for (int x = 0; x < CellSize; ++x) {
                atlas.At(cell % side * CellSize + x, cell / side * CellSize + y) = PixelOf(shape->second, x, y);
            }
        }
    }
    EmitTexture(job, job.id, atlas);
}

void BakeNoise(Job& job) {
    NoiseDescription description;
    Read(description, job.source, job.reader);
    // Whole numbers, because they also serve as the noise's periods below. With 16 cells a bump
    // spans 8 pixels; 0 would sample one point for the whole width.
    const glm::ivec2 cells = glm::clamp(glm::ivec2(glm::round(description.cells)), 1, NoiseSize);
    Bitmap noise(NoiseSize, NoiseSize);
    for (int y = 0; y < NoiseSize; ++y) {
        for (int x = 0; x < NoiseSize; ++x) {
            const Vector2 point = Vector2(x, y) * Vector2(cells) / static_cast<float>(NoiseSize);
            const float value = stb_perlin_noise3(point.x, point.y, 0.5f, cells.x, cells.y, 0);
            // Ridges are white where the noise is 0 and black from a third on either side: 0.1
            // gives 0.7 cubed, about 0.34.
            const float grey =
                description.ridged ? std::pow(Math::Clamp01(1 - 3 * std::abs(value)), 3.0f) : 0.5f + 0.8f * value;
            // Scales the distance from white: with a contrast of 0.4, a grey of 0.5 becomes 0.8,
            // and with 0 all is white.
            const float shown = 1 - description.contrast * (1 - grey);
            noise.At(x, y) = Color32::From({shown, shown, shown, 1});
        }
    }
    EmitTexture(job, job.id, noise, true);
}

}  // namespace bake
