/// What one camera sees, gathered from the renderers and put in drawing order.
#pragma once

#include <array>
#include <vector>

#include "platform/render/renderer.h"

class Camera;

/// A corner of a particle or ribbon, in the world.
struct SpriteVertex {
    Vector3 position;
    Vector2 uv;
    /// From SpriteColor.
    Color32 color;
};

/// A colour multiplied by its alpha, which `glow` then takes away, so that covering and glowing sprites share a batch.
Color32 SpriteColor(Color color, float glow);

class DrawQueue {
public:
    /// A mesh in a place or a pose.
    struct Shape {
        const Renderer* renderer;
        const Mesh* mesh;
        /// The identity for a skinned mesh, whose matrices lead to the world.
        Matrix4 world;
        std::vector<Matrix4> skinMatrices;
        Vector3 center;
        bool isMirrored;
        /// A shape outside the view is queued only for its shadow.
        bool isInView;
    };
    /// One material on a run of a shape's indices, or on a run of `sprites`.
    struct Item {
        const Material* material;
        /// An index into `shapes`, or NoShape.
        int shape;
        int first;
        int count;
        float distance;
    };
    static constexpr int NoShape = -1;

    /// Gathers from every running renderer on the camera's layers.
    explicit DrawQueue(const Camera& camera);

    void AddMesh(const Renderer& renderer, const Mesh& mesh, const Matrix4& world,
                 std::vector<Matrix4> skinMatrices = {});
    /// Four vertices for each quad, in order around its edge.
    void AddQuads(const Renderer& renderer, const std::vector<SpriteVertex>& corners);

    const Vector3 eye;
    const Quaternion eyeRotation;

    std::vector<Shape> shapes;
    /// Three for each triangle.
    std::vector<SpriteVertex> sprites;
    /// Near to far, and far to near.
    std::vector<Item> opaque;
    std::vector<Item> transparent;

private:
    bool Sees(const Bounds& bounds) const;
    float DistanceTo(Vector3 point) const;
    void Sort();
    void MergeSprites();

    /// The view's four sides, facing inwards.
    std::array<Vector4, 4> sides;
};
