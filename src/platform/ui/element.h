/// The bases of the components that take part in laying out and drawing an interface.
#pragma once

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/scene/scene_object.h"

class Painter;

/// Changes to how an object is drawn that leave its real place alone, and so its hit test and navigation.
struct Look {
    /// These four also reach the children.
    Vector2 offset{0};
    Vector2 scale{1};
    float degrees = 0;
    float alpha = 1;
    /// The object's own graphic is blended towards `color` by `colorBlend`, and drawn up to `reveal` of its width.
    Color color = Color::White();
    float colorBlend = 0;
    float reveal = 1;
};

class UiElement : public Component {
public:
    /// Places the object's children, or sizes the object. Parents come first.
    virtual void Arrange() {}
    virtual void Adjust(Look& /*look*/) const {}
    virtual void Paint(Painter& /*painter*/, const Rect& /*rect*/, const Look& /*look*/) const {}
};

/// Something visible that fills its object's rectangle.
class Graphic : public UiElement {
public:
    Color color = Color::White();
    /// Whether it keeps the pointer from what is behind it. Widgets take the pointer by their own rectangles.
    bool raycastTarget = false;
    KORDO_FIELDS(color, raycastTarget)

    /// Multiplies the colour. A widget sets it on its target graphic to show its state.
    Color tint = Color::White();

protected:
    Color Shade(const Color& base, const Look& look) const {
        return Math::Lerp(base, look.color, look.colorBlend) * tint;
    }
};
