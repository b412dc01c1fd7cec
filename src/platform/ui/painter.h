/// Turns interface trees into triangles. Shapes are convex polygons, cut against the masks and smoothed here.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/ui/element.h"

/// Anticlockwise from the bottom left, leaning about the rectangle's middle.
std::array<Vector2, 4> SlantedCorners(const Rect& rect, float slant);

class Painter {
public:
    struct Corner {
        Vector2 position;
        Vector2 uv;
        Color color;
        /// Whether the edge to the next corner gets a soft fringe where it runs askew.
        bool smooth = true;
    };
    /// Keeps the points `p` with `dot(normal, p) >= distance`.
    struct HalfPlane {
        Vector2 normal;
        float distance = 0;
    };

    explicit Painter(DrawList& list) : list(list) {}

    /// Draws a canvas, under the groups above it.
    void PaintCanvas(const SceneObject& root);

    // For UiElement::Paint, in the space of the object being painted. Outside a canvas that is window pixels.

    /// `cuts` trim the polygon further.
    void Fill(std::span<const Corner> polygon, const Ref<Texture>& texture, std::span<const HalfPlane> cuts = {},
              bool additive = false);
    void ClipChildren(const std::array<Vector2, 4>& corners);
    float PixelsPerUnit() const;
    /// The nearest height that lies between two rows of pixels.
    float SnapToPixels(float y) const;

private:
    void PaintObject(const SceneObject& object, const Matrix4& place);
    void Cut(const HalfPlane& plane);
    void AddFringe();
    Vector2 ToWindow(Vector2 point) const { return transform * Vector4(point, 0, 1); }

    DrawList& list;
    Matrix4 transform{1};
    float alpha = 1;
    std::vector<HalfPlane> masks;
    std::vector<Corner> shape;
    std::vector<Corner> kept;
    std::vector<DrawList::Vertex> triangles;
};
