/// The characters that are in use, packed into a texture at the sizes at which they are drawn.
#pragma once

#include "platform/math/rect.h"
#include "platform/render/texture.h"
#include "platform/ui/text/font.h"

struct AtlasGlyph {
    /// Null for a character without ink.
    Ref<Texture> texture;
    /// Around the character's origin, in font sizes.
    Rect area;
    Rect uv;
};

/// The character for drawing at that size in pixels, its strokes grown by `weight` font sizes on each side.
/// The result is good until the next call.
const AtlasGlyph& FindGlyph(const FontFace& face, char32_t character, float pixelSize, float weight);
