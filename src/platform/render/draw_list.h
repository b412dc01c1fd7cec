/// Flat drawing for the interface: textured, tinted triangles in painting order, batched as they are added.
/// Positions are screen pixels from the bottom left; texture coordinates start at the picture's top left.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/rect.h"
#include "platform/render/texture.h"

class DrawList {
public:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Color32 color;
    };
    enum class Blend { Normal, Additive };

    /// One draw call. Triangles join an earlier batch of their texture when nothing added since lies under them.
    struct Batch {
        Ref<Texture> texture;
        std::optional<Rect> clip;
        Blend blend = Blend::Normal;
        Rect covered;
        std::vector<Vertex> triangles;
    };

    /// A null texture is plain white. `uv` is the part of the picture, with (x, y) its top left corner.
    void AddRect(const Rect& rect, Color color, const Ref<Texture>& texture = nullptr, const Rect& uv = {0, 0, 1, 1});
    /// Four corners in order around the edge, either way round.
    void AddQuad(const Vertex (&corners)[4], const Ref<Texture>& texture = nullptr);
    /// Three vertices for each triangle.
    void AddTriangles(std::span<const Vertex> vertices, const Ref<Texture>& texture = nullptr);

    /// What is added until the matching PopClip shows only inside this rectangle and those pushed before it.
    void PushClip(const Rect& rect);
    void PopClip();
    /// For what is added from now on.
    void SetBlend(Blend mode) { blend = mode; }

    const std::vector<Batch>& Batches() const { return batches; }
    void Clear();

private:
    Batch& BatchFor(const Ref<Texture>& texture, const Rect& area);

    std::vector<Batch> batches;
    std::vector<Rect> clips;
    Blend blend = Blend::Normal;
};
