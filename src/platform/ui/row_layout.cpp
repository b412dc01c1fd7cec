/*
 * Arranges children in two passes. The first lines them up from the top left with y down and
 * measures the block they fill; the second aligns that block in the rectangle, flips y and moves
 * the children.
 */
#include "platform/ui/row_layout.h"

#include <vector>

namespace {

/// A child, and its top left corner within the block: right and down.
struct Cell {
    UiRect* rect;
    Vector2 corner;
    Vector2 size;
};

}  // namespace

void RowLayout::Arrange() {
    const int along = horizontal ? 0 : 1;
    const int across = 1 - along;

    std::vector<Cell> cells;
    Vector2 pen(0);
    Vector2 block(0);
    for (const SceneObject* child : Object().Children()) {
        auto* rect = child->Get<UiRect>();
        if (!rect || !child->IsActiveSelf() || child->IsBeingDestroyed()) continue;
        if (perLine > 0 && !cells.empty() && cells.size() % perLine == 0) {
            pen[along] = 0;
            // `block` holds the furthest extent so far, so a new line clears the largest child
            // before it.
            pen[across] = block[across] + spacing;
        }
        const Vector2 size = rect->LocalRect().Size();
        cells.push_back({rect, pen, size});
        block = glm::max(block, pen + size);
        pen[along] += size[along] + spacing;
    }

    // A grid grows by lines, a single line along itself. The size must be set before the area is
    // read below.
    const int growing = perLine > 0 ? across : along;
    if (auto* own = Object().Get<UiRect>(); own && fitContent) own->size[growing] = block[growing];

    const Rect area = LocalRectOf(Object());
    const Vector2 align = AnchorPoint(alignment);
    const Vector2 blockCorner = Vector2(area.x, area.y) + (area.Size() - block) * align;
    for (const Cell& cell : cells) {
        // In a block 100 high, a cell 30 from the top and 20 high gets its bottom at 50.
        Vector2 corner(cell.corner.x, block.y - cell.corner.y - cell.size.y);
        // In a single line each child is aligned on its own across the line.
        if (perLine <= 0) corner[across] = (block[across] - cell.size[across]) * align[across];
        corner.x += slant * (corner.y + cell.size.y / 2 - block.y / 2);

        SceneObject& object = cell.rect->Object();
        const Vector3 position(blockCorner + corner + cell.size * cell.rect->Pivot(), object.LocalPosition().z);
        cell.rect->Place();
        if (object.LocalPosition() != position) object.SetLocalPosition(position);
    }
}
