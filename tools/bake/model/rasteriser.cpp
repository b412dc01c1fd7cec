/*
 * Renders meshes to a bitmap in two phases. Draw takes triangles into camera space, clips them at
 * the near plane, projects them and notes at each sample point which triangle is nearest; Finish
 * then shades the samples and averages them into pixels. Samples refer to stored triangles by
 * index, so that list only grows. Camera space has x right, y up and z forward from the eye, and
 * the light direction is turned into it too. Depth decides what is seen, and at equal depth the
 * triangle drawn first stays.
 */
#include "bake/model/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace bake {
namespace {

constexpr float NearPlane = 0.1f;
/// Where the light ends and the bright band begins, as cosines to the light.
constexpr float Terminator = 0.12f;
constexpr float Highlight = 0.8f;
constexpr float HighlightGain = 0.07f;
// Half the width of each soft step: the one at Terminator rises from 0.09 to 0.15.
constexpr float BandSoftness = 0.03f;
/// The rim covers what is turned from the eye by more than this cosine.
constexpr float RimEdge = 0.36f;

// The axes are orthonormal, so the transpose is the inverse and takes world directions into camera
// space. Looking straight up or down makes the cross product zero, and world x then serves as
// right.
glm::mat3 CameraAxes(const RasterCamera& camera) {
    const Vector3 forward = UnitOr(camera.target - camera.position, {0, 0, 1});
    const Vector3 right = UnitOr(glm::cross({0, 1, 0}, forward), {1, 0, 0});
    return glm::transpose(glm::mat3(right, glm::cross(forward, right), forward));
}

float Edge(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

/// Proportional to the point's barycentric coordinates; they sum to twice the triangle's area.
Vector3 EdgeWeights(const std::array<Vector2, 3>& screen, int x, int y) {
    const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    return {Edge(screen[1], screen[2], p), Edge(screen[2], screen[0], p), Edge(screen[0], screen[1], p)};
}

float Band(float edge, float value) { return glm::smoothstep(edge - BandSoftness, edge + BandSoftness, value); }

Vector4 Texel(const Bitmap& image, Vector2 uv) {
    const auto at = [](float coordinate, int size) {
        // fract wraps the coordinate, so -0.25 reads at 0.75. For a tiny negative value it can
        // round to 1, and min then keeps the index inside the image.
        return std::min(static_cast<int>(glm::fract(coordinate) * static_cast<float>(size)), size - 1);
    };
    const Color32 texel =
        image.pixels[static_cast<size_t>(at(uv.y, image.height)) * image.width + at(uv.x, image.width)];
    return Vector4(texel.r, texel.g, texel.b, texel.a) / 255.0f;
}

}  // namespace

// The focal length puts the edge of the field of view on the edge of the grid: 100 pixels at 3
// samples are 300 rows, and 90 degrees gives 150 / tan(45°) = 150. Members are initialised in
// declaration order, so rows must stay declared before focalLength.
Rasteriser::Rasteriser(int width, int height, const RasterCamera& camera, const RasterLook& look, int samples)
    : samplesPerPixel(samples),
      columns(width * samples),
      rows(height * samples),
      look(look),
      eye(camera.position),
      toCamera(CameraAxes(camera)),
      focalLength(static_cast<float>(rows) / 2 / std::tan(glm::radians(camera.fieldOfView) / 2)),
      samples(static_cast<size_t>(columns) * static_cast<size_t>(rows)) {
    this->look.towardsLight = toCamera * glm::normalize(look.towardsLight);
}

void Rasteriser::Draw(const MeshData& mesh, const RasterMaterial& material) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        std::array<Corner, 3> corners;
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vertex& v = mesh.vertices[mesh.indices[i + corner]];
            corners[corner] = {toCamera * (v.position - eye), toCamera * v.normal, v.uv, Vector3(v.color)};
        }
        ClipAndFill(corners, material);
    }
    if (material.outlineWidth > 0) DrawOutline(mesh, material);
}

/// The outline is the inside of a slightly swollen copy, in ink.
void Rasteriser::DrawOutline(const MeshData& mesh, const RasterMaterial& material) {
    MeshData hull = mesh;
    // Smooth normals move all vertices at one point the same way, so the hull does not tear open
    // at hard edges.
    hull.ShadeSmooth();
    // The offset grows with depth to cancel the perspective. Width 2 at 3 samples and focal length
    // 150 gives 0.04; at depth 10 that is 0.4 units, which project to 0.4 * 150 / 10 = 6 samples,
    // or 2 pixels.
    const float widthPerDepth = material.outlineWidth * static_cast<float>(samplesPerPixel) / focalLength;
    for (Vertex& vertex : hull.vertices) {
        const float depth = std::max((toCamera * (vertex.position - eye)).z, NearPlane);
        vertex.position += vertex.normal * (widthPerDepth * depth * vertex.color.a);
    }
    // Flipping leaves only the hull's far side visible, so ink shows just around the model. Paint
    // resets alpha and must come after the loop that reads it. This material has no outline width,
    // which ends the recursion.
    Draw(hull.Flip().Paint({look.inkColor, 1}), {.unlit = true, .fogged = material.fogged});
}

// Walks the edges, keeping corners in front of the near plane and adding one where an edge crosses
// it. From z = -0.9 to 1.1, t is 1 / 2. One plane leaves at most four corners, in their original
// order, so the fan keeps the facing. With all corners behind, count is 0 and nothing is filled.
void Rasteriser::ClipAndFill(const std::array<Corner, 3>& corners, const RasterMaterial& material) {
    std::array<Corner, 4> kept;
    size_t count = 0;
    for (size_t i = 0; i < 3; ++i) {
        const Corner &a = corners[i], &b = corners[(i + 1) % 3];
        const bool inside = a.position.z >= NearPlane;
        if (inside) kept[count++] = a;
        if (inside == (b.position.z >= NearPlane)) continue;
        const float t = (NearPlane - a.position.z) / (b.position.z - a.position.z);
        kept[count++] = {glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t), glm::mix(a.uv, b.uv, t),
                         glm::mix(a.color, b.color, t)};
    }
    for (size_t i = 2; i < count; ++i) Fill({kept[0], kept[i - 1], kept[i]}, material);
}

void Rasteriser::Fill(const std::array<Corner, 3>& corners, const RasterMaterial& material) {
    const Vector2 size(columns, rows);
    std::array<Vector2, 3> screen;
    Vector3 inverseDepths;
    for (int i = 0; i < 3; ++i) {
        const Vector3 p = corners[static_cast<size_t>(i)].position;
        inverseDepths[i] = 1 / p.z;
        screen[static_cast<size_t>(i)] = size / 2.0f + Vector2(p.x, -p.y) * (focalLength / p.z);
    }
    const float area = Edge(screen[0], screen[1], screen[2]);
    // Front faces have positive area on the screen, where y runs down. Written this way, the test
    // also rejects NaN.
    if (!(area > 0)) return;

    const glm::ivec2 low(glm::clamp(glm::min(screen[0], glm::min(screen[1], screen[2])), Vector2(0), size));
    // The upper bound is exclusive: a largest x of 7.3 becomes 8.3, then 8, so column 7 is the
    // last.
    const glm::ivec2 high(glm::clamp(glm::max(screen[0], glm::max(screen[1], screen[2])) + 1.0f, Vector2(0), size));
    const int id = static_cast<int>(triangles.size());
    triangles.push_back({corners, screen, material});
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Vector3 weights = EdgeWeights(screen, x, y);
            if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
            // Unlike depth, its inverse is linear across the screen, so the weights can mix it
            // directly. Larger is nearer, and an untouched sample holds 0, infinitely far.
            const float inverseDepth = glm::dot(weights, inverseDepths) / (weights.x + weights.y + weights.z);
            Sample& sample = samples[static_cast<size_t>(y) * columns + x];
            if (inverseDepth > sample.inverseDepth) sample = {inverseDepth, id};
        }
    }
}

Vector4 Rasteriser::Shade(int x, int y) const {
    const Sample& sample = samples[static_cast<size_t>(y) * columns + x];
    if (sample.triangle < 0) return look.background;
    const Triangle& triangle = triangles[static_cast<size_t>(sample.triangle)];
    const auto& c = triangle.corners;
    // Dividing by depth before normalising makes the blend correct in perspective; plain screen
    // weights would bend textures on slanted triangles.
    Vector3 w = EdgeWeights(triangle.screen, x, y) / Vector3(c[0].position.z, c[1].position.z, c[2].position.z);
    w /= w.x + w.y + w.z;
    const auto blend = [&](auto field) { return c[0].*field * w.x + c[1].*field * w.y + c[2].*field * w.z; };

    const RasterMaterial& material = triangle.material;
    const Vector4 texel = material.texture ? Texel(*material.texture, blend(&Corner::uv)) : Vector4(1);
    Vector3 color = blend(&Corner::color) * Vector3(texel);
    const Vector3 position = blend(&Corner::position);
    if (!material.unlit && texel.a == 1) {
        const Vector3 normal = UnitOr(blend(&Corner::normal), {0, 0, -1});
        const float toLight = glm::dot(normal, look.towardsLight);
        const float lit = Band(Terminator, toLight);
        const float rim = 1 - Band(RimEdge, -glm::dot(normal, glm::normalize(position)));
        color *= glm::mix(look.shadeColor, look.lightColor, lit) * (1 + HighlightGain * Band(Highlight, toLight));
        // The rim shows only on the unlit side, and it fades out where the normal points down:
        // none below y = -0.39, all of it above -0.33.
        if (material.outlineWidth > 0) color += look.rimColor * (rim * (1 - lit) * Band(0, normal.y + RimEdge));
    }
    if (material.fogged && look.fogEnd > look.fogStart) {
        const float fog = (position.z - look.fogStart) / (look.fogEnd - look.fogStart);
        color = glm::mix(color, look.fogColor, std::clamp(fog, 0.0f, 1.0f));
    }
    return {glm::min(color, 1.0f), 1};
}

Bitmap Rasteriser::Finish() const {
    Bitmap image;
    image.width = columns / samplesPerPixel;
    image.height = rows / samplesPerPixel;
    const auto byte = [](float value) { return static_cast<uint8_t>(value * 255 + 0.5f); };
    for (int top = 0; top < rows; top += samplesPerPixel) {
        for (int left = 0; left < columns; left += samplesPerPixel) {
            Vector4 sum(0);
            for (int y = top; y < top + samplesPerPixel; ++y) {
                for (int x = left; x < left + samplesPerPixel; ++x) {
                    const Vector4 color = Shade(x, y);
                    // Colours are weighted by alpha, so transparent samples do not tint the edge.
                    // With 3 of 9 samples opaque over a clear background, the colour is the mean
                    // of those 3 and alpha is 1/3, stored as 85. A wholly clear pixel takes the
                    // ink colour, which avoids dividing by 0.
                    sum += Vector4(Vector3(color) * color.a, color.a);
                }
            }
            const Vector3 color = sum.a > 0 ? Vector3(sum) / sum.a : look.inkColor;
            const float alpha = sum.a / static_cast<float>(samplesPerPixel * samplesPerPixel);
            image.pixels.push_back({byte(color.r), byte(color.g), byte(color.b), byte(alpha)});
        }
    }
    return image;
}

}  // namespace bake
