/// The recipe "Picture": a texture painted in layers. Coordinates are pixels from the top left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/recipe.h"
#include "platform/math/rect.h"
#include "platform/render/texture.h"

namespace bake {

struct Gradient {
    /// The layer's own colour is at `from` and this one at `to`.
    Color color;
    Vector2 from{0};
    Vector2 to{0};
    /// In rings around `from`.
    bool radial = false;
    KORDO_FIELDS(color, from, to, radial)
};

/// Clouds that thin a layer out. They tile with the picture.
struct Clouds {
    /// The size of a cloud in pixels.
    Vector2 scale{64};
    int octaves = 4;
    /// The layer is clear where the noise (0..1) is at `low` and whole where it is at `high`.
    float low = 0;
    float high = 1;
    KORDO_FIELDS(scale, octaves, low, high)
};

/// `Inside` paints only where there is paint already.
KORDO_ENUM(LayerBlend, Normal, Add, Inside, Erase);

/// One shape in one colour. A layer without a shape covers the picture.
struct PictureLayer {
    std::optional<Rect> rect;
    /// Middle and radii.
    std::optional<Vector4> ellipse;
    std::vector<Vector2> polygon;
    /// Straight pieces, `width` thick.
    std::vector<Vector2> line;
    /// A brush's curve through the points, `width` thick.
    std::vector<Vector2> stroke;
    /// One line that fits the `rect` and stands in its middle, in the font file `font`.
    std::string text;
    std::string font;
    /// The text stands at the left of the `rect` instead.
    bool alignLeft = false;
    /// Another Picture's id. It is stretched over the `rect` and multiplied by the colour.
    std::string picture;

    float width = 8;
    /// The stroke's width along its way, as factors at even steps.
    std::vector<float> pressure{1};
    /// How far the brush has run out of ink by its end, 0..1.
    float dry = 0;
    /// Grows the shape, rounding its corners.
    float grow = 0;
    /// Above 0, only an edge of this thickness is painted.
    float outline = 0;
    /// The width of the blur at the edge.
    float soft = 1;
    /// How far the edge frays.
    float rough = 0;
    /// Leans the shape to the right about its middle, per unit of height.
    float slant = 0;
    /// Breaks the layer into a screen of dots this far apart, which are larger where it is more opaque.
    float halftone = 0;

    Color color = Color::White();
    std::optional<Gradient> gradient;
    std::optional<Clouds> noise;
    LayerBlend blend = LayerBlend::Normal;

    /// Paints the layer this often, each time moved on by `step` and by chance up to `scatter` each way.
    int count = 1;
    Vector2 step{0};
    Vector2 scatter{0};
    /// How much fainter than the colour a copy may be, 0..1.
    float fade = 0;
    int seed = 1;

    KORDO_FIELDS(rect, ellipse, polygon, line, stroke, text, font, alignLeft, picture, width, pressure, dry, grow,
                 outline, soft, rough, slant, halftone, color, gradient, noise, blend, count, step, scatter, fade, seed)
};

struct PictureDescription {
    Vector2 size{256};
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    std::vector<PictureLayer> layers;
    KORDO_FIELDS(size, filter, wrap, layers)
};

void BakePicture(Job& job);
/// Paints the picture as the texture of the job's id, for recipes that compose one.
void EmitPicture(Job& job, const PictureDescription& description);
/// The recipe "FontFace": copies the font `file`, which may lie outside content/.
void BakeFontFace(Job& job);

}  // namespace bake
