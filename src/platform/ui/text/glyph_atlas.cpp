#include "platform/ui/text/glyph_atlas.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace {

constexpr int PageSize = 2048;
constexpr int LargestSize = 320;
/// Weights are told apart to this fraction of a pixel.
constexpr float WeightStep = 0.25f;
constexpr Color32 NoInk{255, 255, 255, 0};

/// Small text is rendered at twice its size, which keeps it even between pixels. Large text comes in a few steps, so
/// that text which grows and shrinks does not fill the page.
int RenderedSize(float pixelSize) {
    constexpr float OversampleUpTo = 30;
    constexpr float StepsPerDoubling = 4;
    if (pixelSize <= OversampleUpTo) return std::max(1, Math::RoundToInt(pixelSize * 2));
    const float step = Math::Ceil(std::log2(pixelSize) * StepsPerDoubling) / StepsPerDoubling;
    return std::min(Math::CeilToInt(std::exp2(step)), LargestSize);
}

/// Puts a disc of that radius around a pixel, whose ink reaches as far as its coverage says.
void StampDisc(Bitmap& patch, int centerX, int centerY, float reach, int span) {
    for (int y = -span; y <= span; ++y) {
        for (int x = -span; x <= span; ++x) {
            const float covered = Math::Clamp01(reach - Math::Length(Vector2(x, y)));
            std::uint8_t& alpha = patch.At(centerX + x, centerY + y).a;
            alpha = std::max(alpha, static_cast<std::uint8_t>(covered * 255));
        }
    }
}

/// The ink in white, grown by the radius, with `margin` pixels around it.
Bitmap Grown(const GlyphBitmap& ink, float radius, int margin) {
    const auto coverageAt = [&](int x, int y) -> std::uint8_t {
        const bool inside = x >= 0 && y >= 0 && x < ink.width && y < ink.height;
        return inside ? ink.coverage[y * ink.width + x] : 0;
    };

    Bitmap patch(ink.width + 2 * margin, ink.height + 2 * margin, NoInk);
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const std::uint8_t coverage = coverageAt(x, y);
            std::uint8_t& alpha = patch.At(x + margin, y + margin).a;
            alpha = std::max(alpha, coverage);

            const bool isRim = std::min({coverageAt(x - 1, y), coverageAt(x + 1, y), coverageAt(x, y - 1),
                                         coverageAt(x, y + 1)}) < 255;
            if (radius > 0 && coverage > 0 && isRim) {
                StampDisc(patch, x + margin, y + margin, radius + static_cast<float>(coverage) / 255, margin - 1);
            }
        }
    }
    return patch;
}

/// Fills a page shelf by shelf. A full page is given up; what was drawn from it keeps it alive.
class Atlas {
public:
    const AtlasGlyph& Find(const FontFace& face, char32_t character, int size, int weightSteps) {
        const Key key{&face, character, size, weightSteps};
        if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

        AtlasGlyph glyph = Add(face.Render(character, size), size, static_cast<float>(weightSteps) * WeightStep);
        return glyphs[key] = std::move(glyph);
    }

private:
    using Key = std::tuple<const FontFace*, char32_t, int, int>;

    AtlasGlyph Add(const GlyphBitmap& ink, int size, float radius) {
        if (ink.coverage.empty()) return {};
        const int margin = Math::CeilToInt(radius) + 1;
        const Bitmap patch = Grown(ink, radius, margin);
        MakeRoom(patch);
        page->Write(penX, penY, patch);

        const Vector2 patchSize(patch.width, patch.height);
        const Vector2 corner(ink.left - margin, ink.top + margin - patch.height);
        const auto scaled = [](Vector2 at, Vector2 extent, int unit) {
            const auto divisor = static_cast<float>(unit);
            return Rect{at.x / divisor, at.y / divisor, extent.x / divisor, extent.y / divisor};
        };
        AtlasGlyph glyph{page, scaled(corner, patchSize, size), scaled({penX, penY}, patchSize, PageSize)};
        penX += patch.width;
        shelfHeight = std::max(shelfHeight, patch.height);
        return glyph;
    }

    void MakeRoom(const Bitmap& patch) {
        if (penX + patch.width > PageSize) {
            penX = 0;
            penY += std::exchange(shelfHeight, 0);
        }
        if (page && penY + patch.height <= PageSize) return;
        page = Texture::FromBitmap(Bitmap(PageSize, PageSize, NoInk));
        glyphs.clear();
        penX = penY = shelfHeight = 0;
    }

    std::map<Key, AtlasGlyph> glyphs;
    Ref<Texture> page;
    int penX = 0;
    int penY = 0;
    int shelfHeight = 0;
};

}  // namespace

const AtlasGlyph& FindGlyph(const FontFace& face, char32_t character, float pixelSize, float weight) {
    static Atlas atlas;
    const int size = RenderedSize(pixelSize);
    return atlas.Find(face, character, size, Math::RoundToInt(weight * static_cast<float>(size) / WeightStep));
}
