/// Font files, and fonts: lists of them in which each character is taken from the first that has it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/content/asset.h"

/// A character's ink. `left` and `top` lead from its origin on the baseline to the first pixel, with y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    /// Row after row, from the top.
    std::vector<std::uint8_t> coverage;
};

/// One font file, opened on first use. Measures are in font sizes and do not depend on the resolution.
/// A damaged file is logged and has no characters.
class FontFace : public MediaAsset {
public:
    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;
    float CapHeight() const;
    GlyphBitmap Render(char32_t character, int pixelSize) const;

private:
    struct File;
    File& Opened() const;

    mutable std::shared_ptr<File> opened;
};

class Font : public Asset {
public:
    struct Source {
        Ref<FontFace> face;
        /// These three match a fallback to the first face: its size, strokes thickened by `weight` on each side, and
        /// the baseline raised, the last two in font sizes.
        float scale = 1;
        float weight = 0;
        float rise = 0;
        KORDO_FIELDS(face, scale, weight, rise)
    };
    std::vector<Source> faces;
    KORDO_FIELDS(faces)

    /// The resource "Fonts/Default"; a font without characters when there is none.
    static const Font& Default();

    /// Null when no face has the character.
    const Source* Find(char32_t character) const;
    float CapHeight() const;
};
