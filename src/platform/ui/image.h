/// A picture or a plain colour in a rectangle that can be slanted, shaded, framed and partly filled.
#pragma once

#include <optional>

#include "platform/base/enum.h"
#include "platform/content/asset.h"
#include "platform/ui/element.h"

class Texture;

KORDO_ENUM(UiDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);
/// `Contain` shows all of the picture within the rectangle, `Cover` fills the rectangle and crops, and `Tile` repeats
/// the picture at its own size.
KORDO_ENUM(ImageFit, Stretch, Contain, Cover, Tile);

class Image : public Graphic {
public:
    /// Any texture, a camera's target included. Without one the rectangle has the plain colour.
    Ref<Texture> sprite;
    ImageFit fit = ImageFit::Stretch;
    /// The part of the picture to show, in fractions from its bottom left. A negative width mirrors it.
    Rect crop{0, 0, 1, 1};
    /// Slides the picture, which wraps around; in picture sizes.
    Vector2 textureOffset{0};
    /// The colour at the far end of `gradientDirection`; `color` is at the near one.
    std::optional<Color> gradient;
    UiDirection gradientDirection = UiDirection::LeftToRight;
    /// How far the sides lean to the right per unit of height, about the middle. The picture stays upright.
    float slant = 0;
    /// Above 0, only a frame of this thickness is drawn.
    float border = 0;
    float fillAmount = 1;
    UiDirection fillDirection = UiDirection::LeftToRight;
    /// Adds its light to what is behind it.
    bool additive = false;
    KORDO_FIELDS_WITH_BASE(Graphic, sprite, fit, crop, textureOffset, gradient, gradientDirection, slant, border,
                           fillAmount, fillDirection, additive)

    /// Sizes the rectangle to the picture, one unit per pixel.
    void SetNativeSize();

    void Paint(Painter& painter, const Rect& rect, const Look& look) const override;

private:
    Rect PictureArea(const Rect& shape) const;
};
