/// An axis-aligned rectangle, from its corner of least x and y.
#pragma once

#include "platform/math/vector.h"

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float Right() const { return x + width; }
    float Top() const { return y + height; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 point) const { return point.x >= x && point.x < Right() && point.y >= y && point.y < Top(); }
    /// Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.Right() > x && other.x < Right() && other.Top() > y && other.y < Top();
    }
    bool operator==(const Rect&) const = default;
};
