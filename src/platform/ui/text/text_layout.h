/// Sets a text in a rectangle, and draws the result.
#pragma once

#include <string>
#include <vector>

#include "platform/math/rect.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/rich_text.h"

class Painter;

/// Everything that decides where a text's characters go.
struct TextSettings {
    const Font* font = nullptr;
    CharacterStyle style;
    /// An axis of size 0 sets no limit.
    Rect rect;
    /// From (0, 0) for the bottom left to (1, 1).
    Vector2 alignment{0, 1};
    float minScale = 1;
    float lineSpacing = 1.2f;
    float letterSpacing = 0;
    bool wrap = false;
    bool richText = false;
    bool operator==(const TextSettings&) const = default;
};

struct TextLayout {
    struct Glyph : StyledCharacter {
        /// Null for a line break and for what the font lacks.
        const Font::Source* source = nullptr;
        /// On the baseline.
        Vector2 origin{0};
        float advance = 0;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextSettings& settings);

    /// One for each character.
    std::vector<Glyph> glyphs;
    /// What the lines cover.
    Rect bounds;
    bool overflows = false;
    /// In font sizes.
    float capHeight = 0;
    std::u32string missing;
};

/// One coat of a text: its shadow, its outline or its face.
struct TextCoat {
    Color top = Color::White();
    Color foot = Color::White();
    Vector2 offset{0};
    /// Thickens the strokes on each side, in units.
    float grow = 0;
    /// Whether the colours of rich text apply.
    bool isFace = true;
};

void PaintText(Painter& painter, const TextLayout& layout, const TextCoat& coat);
