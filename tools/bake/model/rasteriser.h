/// A small anti-aliased toon renderer in software, for the pictures that the bake takes of models.
#pragma once

#include <glm/mat3x3.hpp>
#include <vector>

#include "bake/model/mesh_data.h"
#include "platform/render/bitmap.h"

namespace bake {

struct RasterCamera {
    Vector3 position{0, 0, -10};
    Vector3 target{0};
    /// Vertical, in degrees.
    float fieldOfView = 20;
};

/// Light and air. Colours are sRGB and multiply as they are.
struct RasterLook {
    Vector3 towardsLight{0.45f, 0.65f, -0.6f};
    Vector3 lightColor{1.0f, 0.98f, 0.95f};
    Vector3 shadeColor{0.66f, 0.6f, 0.74f};
    /// Added along the edges that face away from the light.
    Vector3 rimColor{0.2f, 0.22f, 0.28f};
    Vector3 inkColor{0.07f, 0.05f, 0.09f};
    /// Fog grows from none at `fogStart` to all at `fogEnd`; there is none while they are equal.
    Vector3 fogColor{0};
    float fogStart = 0;
    float fogEnd = 0;
    /// Straight alpha; transparent by default.
    Vector4 background{0};
};

struct RasterMaterial {
    /// Sampled at the nearest texel; a texel that is not opaque is self-lit. Must outlive the rasteriser.
    const Bitmap* texture = nullptr;
    /// In pixels of the finished picture.
    float outlineWidth = 0;
    bool unlit = false;
    bool fogged = true;
};

class Rasteriser {
public:
    /// Each pixel is the mean of `samples` x `samples` points.
    Rasteriser(int width, int height, const RasterCamera& camera, const RasterLook& look = {}, int samples = 3);

    /// Draws the front faces of a mesh given in world space.
    void Draw(const MeshData& mesh, const RasterMaterial& material = {});
    Bitmap Finish() const;

private:
    /// A vertex in camera space.
    struct Corner {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
        Vector3 color;
    };
    struct Triangle {
        std::array<Corner, 3> corners;
        std::array<Vector2, 3> screen;
        RasterMaterial material;
    };
    /// The nearest triangle so far at one sample point; shading waits until all are drawn.
    struct Sample {
        float inverseDepth = 0;
        int triangle = -1;
    };

    void DrawOutline(const MeshData& mesh, const RasterMaterial& material);
    void ClipAndFill(const std::array<Corner, 3>& corners, const RasterMaterial& material);
    void Fill(const std::array<Corner, 3>& corners, const RasterMaterial& material);
    Vector4 Shade(int x, int y) const;

    int samplesPerPixel;
    /// The size of the sample grid.
    int columns;
    int rows;
    RasterLook look;
    Vector3 eye;
    glm::mat3 toCamera;
    /// In samples.
    float focalLength;
    std::vector<Triangle> triangles;
    std::vector<Sample> samples;
};

}  // namespace bake
