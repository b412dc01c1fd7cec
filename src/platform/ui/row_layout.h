/// Places the active children one after the other, in a column, a row or a grid.
#pragma once

#include "platform/ui/element.h"
#include "platform/ui/ui_rect.h"

class RowLayout : public UiElement {
public:
    /// From left to right in place of top to bottom.
    bool horizontal = false;
    float spacing = 0;
    /// Where the whole block lies in the rectangle.
    Anchor alignment = Anchor::TopLeft;
    /// Above 0, a new line begins after this many children.
    int perLine = 0;
    /// Shifts each child to the right by this much per unit of height, to follow slanted bars.
    float slant = 0;
    /// Sizes its own rectangle to the block, as the content of a scroll view needs.
    bool fitContent = false;
    KORDO_FIELDS(horizontal, spacing, alignment, perLine, slant, fitContent)

    void Arrange() override;
};
