/*
 * Lays out a text on demand and paints it from that layout. `Layout` keeps its last result
 * together with the text and settings it came from, and painting and the checks for clipping and
 * missing glyphs all go through it. `FindTextFaults` uses the same layouts to report texts that
 * cannot be read in full.
 */
#include "platform/ui/text.h"

#include <fmt/core.h>

#include "platform/base/strings.h"
#include "platform/render/display.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text/text_layout.h"

namespace {

TextSettings SettingsOf(const Text& text) {
    return {text.font ? text.font.get() : &Font::Default(),
            {text.fontSize, text.bold, text.italic, {}},
            LocalRectOf(text.Object()),
            AnchorPoint(text.alignment),
            text.minScale,
            text.lineSpacing,
            text.letterSpacing,
            text.wrap,
            text.richText};
}

bool LeavesWindow(const Text& text) {
    // What a mask holds is meant to scroll out of sight.
    if (text.Object().GetInParents<Mask>()) return false;

    // The window with one pixel of slack on each side. Only two opposite corners of the ink's
    // bounds are tested.
    const Rect window{-1, -1, Display::Size().x + 2, Display::Size().y + 2};
    const Rect& bounds = text.Layout().bounds;
    const auto isInside = [&](float x, float y) { return window.Contains(text.Object().LocalToWorld({x, y, 0})); };
    return !isInside(bounds.x, bounds.y) || !isInside(bounds.Right(), bounds.Top());
}

}  // namespace

struct Text::Cache {
    std::string text;
    TextSettings settings;
    TextLayout layout;
};

const TextLayout& Text::Layout() const {
    const TextSettings settings = SettingsOf(*this);
    // Comparing values lets the public fields be changed freely without any notice. The settings
    // include the rectangle, so a resize also brings a new layout. Do not hold on to the returned
    // reference: a later call may replace the cache.
    if (!cache || cache->text != text || cache->settings != settings) {
        cache = std::make_shared<Cache>(Cache{text, settings, TextLayout(text, settings)});
    }
    return cache->layout;
}

Vector2 Text::PreferredSize() const {
    TextSettings settings = SettingsOf(*this);
    // Measures at full size, so the cached layout, which may have shrunk, is no use; every call
    // lays out the text anew.
    settings.minScale = 1;
    return TextLayout(text, settings).bounds.Size();
}

bool Text::IsClipped() const { return Layout().overflows; }

std::u32string Text::MissingGlyphs() const { return Layout().missing; }

void Text::Paint(Painter& painter, const Rect& /*rect*/, const Look& look) const {
    if (text.empty()) return;
    const TextLayout& layout = Layout();
    const Color top = Shade(color, look);
    const auto paintUnder = [&](const Color& shade, Vector2 offset) {
        // Shadow and outline fade with the letters: a shadow of 0.6 under a text of 0.5 is drawn
        // at 0.3.
        const Color faded = shade.WithAlpha(shade.a * top.a);
        PaintText(painter, layout, {faded, faded, offset, outline, false});
    };

    // Painted from back to front: shadow, outline, then the letters on top.
    if (shadow != Vector2(0)) paintUnder(shadowColor, shadow);
    if (outline > 0) paintUnder(outlineColor, Vector2(0));
    PaintText(painter, layout, {top, gradient ? Shade(*gradient, look) : top});
}

std::vector<std::string> FindTextFaults() {
    // The rectangles must be up to date before any text is measured against them.
    Canvas::UpdateLayouts();
    std::vector<std::string> faults;
    for (const Text* text : Scenes::FindAll<Text>()) {
        if (!text->IsEnabled() || text->text.empty() || !text->Object().GetInParents<Canvas>()) continue;
        const auto report = [&](std::string_view what) {
            faults.push_back(fmt::format("{}: \"{}\" {}", text->Object().Path(), text->text, what));
        };
        if (text->IsClipped()) report("does not fit");
        if (LeavesWindow(*text)) report("leaves the window");
        if (!text->MissingGlyphs().empty()) report("has no glyph for " + EncodeUtf8(text->MissingGlyphs()));
    }
    return faults;
}
