/// What a picture's layer covers.
#pragma once

#include <functional>
#include <string>

#include "bake/picture/picture.h"

namespace bake {

struct PictureShape {
    /// Nothing outside it is covered.
    Rect bounds;
    /// White with the coverage as alpha, except for a picture.
    std::function<Color(Vector2)> sample;
};

/// For every kind of layer but texts and pictures.
PictureShape GeometricShape(const PictureLayer& layer, Vector2 pictureSize);
/// Nothing for a damaged font.
std::optional<PictureShape> TextShape(const PictureLayer& layer, const std::string& fontBytes, const Rect& area);
PictureShape BitmapShape(Bitmap bitmap, const Rect& area);

/// Smooth noise within 0..1, with features about one unit apart. It repeats with `period` where that is above 0.
float Noise(Vector2 point, int seed, int octaves = 1, glm::ivec2 period = glm::ivec2(0));

}  // namespace bake
