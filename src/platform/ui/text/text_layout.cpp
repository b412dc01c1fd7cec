/*
 * Measures a text's glyphs, breaks them into lines, shrinks the whole until it fits, and later
 * paints the result. The constructor works at the authored size throughout its search for a scale,
 * and only the final loop writes scaled advances, sizes and origins into the glyphs. `PaintText`
 * reads those finished values, so one layout can be painted several times, once for each coat.
 */
#include "platform/ui/text/text_layout.h"

#include <span>

#include "platform/ui/painter.h"
#include "platform/ui/text/glyph_atlas.h"

namespace {

using Glyph = TextLayout::Glyph;

// In font sizes.
constexpr float BoldWeight = 0.02f;
constexpr float TabWidth = 1.5f;
constexpr float ItalicSlant = 0.2f;

bool IsBlank(char32_t character) { return character == U' ' || character == U'\t' || character == U'\n'; }

/// Chinese and Japanese break between any two characters; Korean, like English, between words.
bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

// A break never falls before a blank, so blanks stay at the end of the line they follow and the
// next line starts with a visible character.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view NeverFirst = U"。、，．！？：；）」』》…ー・ゃゅょっャュョッァィゥェォ,.!?:)";
    constexpr std::u32string_view NeverLast = U"（「『《(";
    if (IsBlank(after)) return false;
    if (IsBlank(before)) return true;
    return (IsIdeographic(before) || IsIdeographic(after)) && NeverFirst.find(after) == NeverFirst.npos &&
           NeverLast.find(before) == NeverLast.npos;
}

// In font sizes, as `FindGlyph` expects it.
float WeightOf(const Glyph& glyph) { return glyph.source->weight + (glyph.style.bold ? BoldWeight : 0); }

std::vector<Glyph> MeasureGlyphs(std::string_view text, const TextSettings& settings, std::u32string& missing) {
    std::vector<Glyph> glyphs;
    for (const StyledCharacter& styled : StyleCharacters(text, settings.style, settings.richText)) {
        Glyph glyph{styled};
        const char32_t character = glyph.character;
        const float size = glyph.style.size;
        if (character == U'\t') glyph.advance = TabWidth * size;
        if (character != U'\t' && character != U'\n') glyph.source = settings.font->Find(character);

        if (const Font::Source* source = glyph.source) {
            // Bold grows the strokes on both sides, so the advance grows by twice the weight: at
            // size 50 that is 2 units.
            const float thickening = glyph.style.bold ? 2 * BoldWeight : 0;
            glyph.advance =
                (source->face->Advance(character) * source->scale + settings.letterSpacing + thickening) * size;
            // Kerning moves the current glyph by changing the advance of the one before it. It
            // applies only within one source, since the pair is looked up in a single face.
            if (!glyphs.empty() && glyphs.back().source == source) {
                glyphs.back().advance +=
                    source->face->Kerning(glyphs.back().character, character) * source->scale * size;
            }
        } else if (!IsBlank(character)) {
            missing += character;
        }
        glyphs.push_back(glyph);
    }
    return glyphs;
}

struct Line {
    std::span<Glyph> glyphs;
    /// Without the blanks at its end.
    float width = 0;
    float size = 0;
};

/// The number of glyphs that go on the first line.
std::size_t FirstLineLength(std::span<const Glyph> glyphs, float maxWidth) {
    // Zero stands for no break found yet; a real break is at 1 or later.
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t character = glyphs[i].character;
        // The line break belongs to the line that it ends, so an empty line still has a glyph to
        // take its height from. A break at the very end of the text adds no further line.
        if (character == U'\n') return i + 1;
        if (i > 0 && MayBreakBetween(glyphs[i - 1].character, character)) lastBreak = i;
        width += glyphs[i].advance;
        // Blanks may run over the edge. With advances of 4 and a width of 10, `ab cd` passes the
        // limit at the blank, but breaks only at `c`, back to index 3. A word with no break is cut
        // at `i`, and `i > 0` grants each line at least one glyph, without which `BreakLines`
        // would not end.
        if (width > maxWidth && i > 0 && !IsBlank(character)) return lastBreak > 0 ? lastBreak : i;
    }
    return glyphs.size();
}

std::vector<Line> BreakLines(std::span<Glyph> glyphs, float maxWidth) {
    std::vector<Line> lines;
    while (!glyphs.empty()) {
        Line line{glyphs.first(FirstLineLength(glyphs, maxWidth))};
        float pen = 0;
        for (const Glyph& glyph : line.glyphs) {
            pen += glyph.advance;
            // Blanks move the pen, but count only once something visible follows them.
            if (!IsBlank(glyph.character)) line.width = pen;
            line.size = std::max(line.size, glyph.style.size);
        }
        glyphs = glyphs.subspan(line.glyphs.size());
        lines.push_back(line);
    }
    return lines;
}

Vector2 SizeOf(const std::vector<Line>& lines, float lineSpacing) {
    Vector2 size(0);
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        // Spacing lies between lines, so the last one counts plainly: two lines of size 20 at a
        // spacing of 1.2 are 24 + 20 = 44 high.
        size.y += line.size * (&line == &lines.back() ? 1 : lineSpacing);
    }
    return size;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextSettings& settings) : capHeight(settings.font->CapHeight()) {
    constexpr float ShrinkStep = 0.96f;
    constexpr float SmallestScale = 0.05f;
    constexpr float Slack = 0.5f;

    glyphs = MeasureGlyphs(text, settings, missing);
    const Rect& rect = settings.rect;
    Vector2 room(Math::Infinity);
    if (rect.width > 0) room.x = rect.width;
    if (rect.height > 0) room.y = rect.height;
    const float minScale = std::max(settings.minScale, SmallestScale);

    float scale = 1;
    std::vector<Line> lines;
    Vector2 size;
    while (true) {
        // The room is enlarged instead of the glyphs being shrunk, which leaves them untouched for
        // the next try: a width of 100 at scale 0.5 breaks lines at 200.
        lines = BreakLines(glyphs, settings.wrap ? room.x / scale : Math::Infinity);
        size = SizeOf(lines, settings.lineSpacing) * scale;
        overflows = size.x > room.x + Slack || size.y > room.y + Slack;
        if (!overflows || scale <= minScale) break;
        // The scale lands exactly on `minScale` at the end, so that size is tried as well before
        // the text is left overflowing.
        scale = std::max(scale * ShrinkStep, minScale);
    }

    // Alignment shares out the room left over. With 100 units of height and 40 of text, an
    // alignment of 1 lifts the corner by 60, to the top. On an axis without a limit the text
    // spreads around the rectangle's position instead.
    const Vector2 corner = Vector2(rect.x, rect.y) + (rect.Size() - size) * settings.alignment;
    bounds = {corner.x, corner.y, size.x, size.y};
    float top = bounds.Top();
    // Line widths and sizes are still unscaled here. With a cap height of 0.7 and a size of 20,
    // the baseline lies 17 below the top, which leaves 3 units above the capitals and 3 below.
    for (const Line& line : lines) {
        // Capitals stand in the middle of the line, whatever room the font itself would leave above and below.
        Vector2 pen(bounds.x + (size.x - line.width * scale) * settings.alignment.x,
                    top - line.size * scale * (1 + capHeight) / 2);
        for (Glyph& glyph : line.glyphs) {
            glyph.origin = pen;
            glyph.advance *= scale;
            glyph.style.size *= scale;
            pen.x += glyph.advance;
        }
        top -= line.size * scale * settings.lineSpacing;
    }
}

void PaintText(Painter& painter, const TextLayout& layout, const TextCoat& coat) {
    const float pixelsPerUnit = painter.PixelsPerUnit();
    for (const Glyph& glyph : layout.glyphs) {
        // Glyphs without a source have no face to draw from, and a size of zero must not reach the
        // division below.
        if (!glyph.source || glyph.style.size <= 0) continue;
        // The source's scale applies to the ink and its thickness; rise, cap height and slant go
        // by the style's size.
        const float size = glyph.style.size * glyph.source->scale;
        const AtlasGlyph& ink =
            FindGlyph(*glyph.source->face, glyph.character, size * pixelsPerUnit, WeightOf(glyph) + coat.grow / size);
        if (!ink.texture) continue;

        // Only the height is snapped, which keeps baselines on whole pixels without disturbing the
        // spacing between letters.
        const Vector2 origin = Vector2(glyph.origin.x, painter.SnapToPixels(glyph.origin.y)) + coat.offset;
        const float capitals = layout.capHeight * glyph.style.size;
        const std::optional<Color>& ownColor = coat.isFace ? glyph.style.color : std::nullopt;
        const auto cornerAt = [&](float x, float y) {
            Vector2 point = Vector2(ink.area.x + ink.area.width * x, ink.area.y + ink.area.height * y) * size;
            point.y += glyph.source->rise * glyph.style.size;
            // The slant turns about half the cap height, so capitals lean without shifting
            // sideways: at a cap height of 20, their top moves 2 to the right and their foot 2 to
            // the left.
            if (glyph.style.italic) point.x += (point.y - capitals / 2) * ItalicSlant;
            // A colour from a tag replaces the gradient, but still fades with the coat's alpha.
            // Otherwise the colour runs from `foot` on the baseline to `top` at cap height.
            const Color color = ownColor ? ownColor->WithAlpha(ownColor->a * coat.top.a)
                                         : Math::Lerp(coat.foot, coat.top, Math::InverseLerp(0, capitals, point.y));
            // The atlas stores a glyph's top row first, while `y` goes up here, hence the flip.
            const Vector2 uv(ink.uv.x + ink.uv.width * x, ink.uv.y + ink.uv.height * (1 - y));
            return Painter::Corner{origin + point, uv, color, false};
        };
        const Painter::Corner corners[] = {cornerAt(0, 0), cornerAt(1, 0), cornerAt(1, 1), cornerAt(0, 1)};
        painter.Fill(corners, ink.texture);
    }
}
