/// A text in a rectangle. Rich text knows <b>, <i>, <color=#rrggbb[aa]> (or a plain name) and <size=n>.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/content/asset.h"
#include "platform/ui/element.h"
#include "platform/ui/ui_rect.h"

class Font;
struct TextLayout;

class Text : public Graphic {
public:
    std::string text;
    /// The resource "Fonts/Default" when empty.
    Ref<Font> font;
    float fontSize = 32;
    /// The text shrinks until it fits the rectangle, down to this fraction of its size; 1 never shrinks.
    float minScale = 0.5f;
    Anchor alignment = Anchor::Center;
    /// Breaks lines at the rectangle's width: between words, or between Chinese and Japanese characters.
    bool wrap = false;
    /// Switch it off for whatever a player typed.
    bool richText = true;
    bool bold = false;
    bool italic = false;
    /// In font sizes.
    float lineSpacing = 1.2f;
    float letterSpacing = 0;
    /// The colour at the foot of the letters; `color` is at their top.
    std::optional<Color> gradient;
    /// Thickness in units.
    float outline = 0;
    Color outlineColor = Color::Black();
    /// The shadow's offset; none at zero.
    Vector2 shadow{0};
    Color shadowColor{0, 0, 0, 0.6f};
    KORDO_FIELDS_WITH_BASE(Graphic, text, font, fontSize, minScale, alignment, wrap, richText, bold, italic,
                           lineSpacing, letterSpacing, gradient, outline, outlineColor, shadow, shadowColor)

    /// The room that the text takes at its full size; wrapped to the rectangle's width if it wraps.
    Vector2 PreferredSize() const;
    /// True when it sticks out of its rectangle even at its smallest. An axis of size 0 sets no limit.
    bool IsClipped() const;
    /// The characters that its font cannot draw.
    std::u32string MissingGlyphs() const;
    /// Where each character stands now.
    const TextLayout& Layout() const;

    void Paint(Painter& painter, const Rect& rect, const Look& look) const override;

private:
    struct Cache;
    mutable std::shared_ptr<Cache> cache;
};

/// One line for each visible text that is clipped, leaves the window or has a character that cannot be drawn.
std::vector<std::string> FindTextFaults();
