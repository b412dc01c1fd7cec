/*
 * Measures and renders characters with SDL_ttf. A `FontFace` opens its file on first use and holds
 * it twice: one handle stays at a large fixed size for advances, kerning and cap height, the other
 * is resized for `Render`. Advances and kernings are remembered per character and per pair. `Font`
 * only chooses which face serves a character.
 */
#include "platform/ui/text/font.h"

#include <SDL_ttf.h>

#include <optional>
#include <unordered_map>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/content/content.h"

namespace {

/// Large enough that measures in whole pixels are as good as exact.
constexpr int MeasuringSize = 1000;
/// From here on characters are ideographs, kana and syllables, which are not kerned.
constexpr char32_t FirstUnkerned = 0x2E80;

using TtfFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

TtfFont OpenFont(const std::string& path) {
    // Initializes the library once for the whole process. If that fails, every font is null, and
    // the callers below treat it as a face without characters.
    static const bool ready = TTF_Init() == 0;
    TtfFont font(ready ? TTF_OpenFont(path.c_str(), MeasuringSize) : nullptr, TTF_CloseFont);
    if (font) {
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    } else {
        Log::ErrorOnce("Cannot read the font {}: {}", path, TTF_GetError());
    }
    return font;
}

/// The pen's travel over the characters. The bars on both sides keep overhanging ink out of the measure.
int TravelOver(TTF_Font* font, const std::u32string& characters) {
    int width = 0;
    // The width stays 0 if the call fails. With no characters this measures the two bars alone,
    // which `Kerning` subtracts.
    TTF_SizeUTF8(font, EncodeUtf8(U"|" + characters + U"|").c_str(), &width, nullptr);
    return width;
}

/// The part of the surface that has ink, whose character has its origin at that pixel.
GlyphBitmap CropToInk(const SDL_Surface& surface, int originX, int baseline) {
    const auto alphaAt = [&](int x, int y) {
        // The pitch is in bytes and may exceed the width of the pixels, so rows are stepped in
        // bytes and only then read as 32-bit pixels.
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift);
    };

    // The bounds start inside out, so a surface without ink, such as that of a space, leaves `left
    // >= right` and gives an empty glyph.
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (left >= right) return {};

    // With the baseline at row 40 and the first ink in row 12, `top` is 28.
    GlyphBitmap glyph{right - left, bottom - top, left - originX, baseline - top, {}};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) glyph.coverage.push_back(alphaAt(x, y));
    }
    return glyph;
}

}  // namespace

struct FontFace::File {
    // Two handles, because resizing the one for drawing would spoil measures that are divided by
    // `MeasuringSize`.
    explicit File(const std::string& path) : measuring(OpenFont(path)), drawing(OpenFont(path)) {}

    /// Nothing for a character that the file lacks.
    std::optional<float> AdvanceOf(char32_t character) {
        // A new entry starts without a value, so a character that the file lacks is remembered too
        // and looked up only once.
        const auto [entry, isNew] = advances.try_emplace(character);
        if (isNew && measuring && TTF_GlyphIsProvided32(measuring.get(), character)) {
            int advance = 0;
            TTF_GlyphMetrics32(measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
            // An advance of 550 pixels becomes 0.55 font sizes.
            entry->second = static_cast<float>(advance) / MeasuringSize;
        }
        return entry->second;
    }

    TtfFont measuring;
    TtfFont drawing;
    // Must name the size that `drawing` really has, as `Render` resizes only on a difference;
    // `OpenFont` opens it at this one.
    int drawingSize = MeasuringSize;
    std::unordered_map<char32_t, std::optional<float>> advances;
    std::unordered_map<std::uint64_t, float> kernings;
};

FontFace::File& FontFace::Opened() const {
    // A file that cannot be read is kept as well, with null handles, so it is not opened again at
    // each call.
    if (!opened) opened = std::make_shared<File>(FilePath());
    return *opened;
}

bool FontFace::Has(char32_t character) const { return Opened().AdvanceOf(character).has_value(); }

float FontFace::Advance(char32_t character) const { return Opened().AdvanceOf(character).value_or(0); }

float FontFace::Kerning(char32_t left, char32_t right) const {
    TTF_Font* font = Opened().measuring.get();
    // Characters are drawn one by one, so the pairs that the shaper would join into a ligature stay as they are.
    if (!font || left >= FirstUnkerned || right >= FirstUnkerned || left == U'f') return 0;

    // The left character fills the upper 32 bits, so a pair and its reverse have separate entries.
    const auto [entry, isNew] = Opened().kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        // The width the pair would have without kerning, between one pair of bars. If the single
        // measures are 1200 and 1100 and the bars 500, that is 1800; a pair measured at 1760 has a
        // kerning of -0.04.
        const int apart = TravelOver(font, {left}) + TravelOver(font, {right}) - TravelOver(font, {});
        entry->second = static_cast<float>(TravelOver(font, {left, right}) - apart) / MeasuringSize;
    }
    return entry->second;
}

float FontFace::CapHeight() const {
    int top = 0;
    // `Has` is false when the file could not be opened, which keeps the null handle out of this
    // call.
    if (Has(U'H')) TTF_GlyphMetrics32(Opened().measuring.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
    return static_cast<float>(top) / MeasuringSize;
}

GlyphBitmap FontFace::Render(char32_t character, int pixelSize) const {
    File& source = Opened();
    TTF_Font* font = source.drawing.get();
    if (!font) return {};
    if (std::exchange(source.drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);

    int inkLeft = 0, inkTop = 0;
    TTF_GlyphMetrics32(font, character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    // Rendered in white, as only the alpha is used, as coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    // SDL_ttf widens the surface for ink left of the origin: an `inkLeft` of -3 puts the origin in
    // column 3, otherwise it is column 0. Ink above the ascent pushes the baseline down likewise.
    return CropToInk(*surface, std::max(0, -inkLeft), std::max(TTF_FontAscent(font), inkTop));
}

const Font& Font::Default() {
    static const Font empty;
    static Ref<Font> loaded;
    // Tried again at each call until it succeeds; until then callers get the empty font.
    if (!loaded) loaded = Content::LoadResource<Font>("Fonts/Default");
    return loaded ? *loaded : empty;
}

const Font::Source* Font::Find(char32_t character) const {
    // The order of the faces is their priority, and entries without a face are passed over. The
    // result points into `faces`, so it does not outlive a change to that list.
    for (const Source& source : faces) {
        if (source.face && source.face->Has(character)) return &source;
    }
    return nullptr;
}

float Font::CapHeight() const {
    const Source* source = Find(U'H');
    // Brought to the font's common size with the scale of whichever face supplies the H.
    return source ? source->face->CapHeight() * source->scale : 0;
}
