/*
 * Gathers what one camera draws and puts it in drawing order. The constructor works out the view's
 * side planes, lets the renderers on the camera's layers submit themselves, then sorts and merges.
 * Items refer to shapes and sprite vertices by index, and merging must come last because it joins
 * only neighbours in the sorted order.
 */
#include "platform/render/draw_queue.h"

#include <algorithm>
#include <utility>

#include "platform/base/lists.h"
#include "platform/render/camera.h"
#include "platform/render/shaders/shader_source.h"

namespace {

const Material& DefaultSpriteMaterial() {
    static const Ref<Material> material = Material::Create(Shader::Find("Particle"));
    return *material;
}

}  // namespace

// The colour is multiplied by its alpha, while glow lowers only the stored alpha. White at alpha
// 0.5 with glow 1 keeps 0.5 in its colour channels but has alpha 0, so under premultiplied
// blending it purely adds light.
Color32 SpriteColor(Color color, float glow) {
    const float alpha = Math::Clamp01(color.a);
    return Color32::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha * (1 - glow)});
}

DrawQueue::DrawQueue(const Camera& camera) : eye(camera.Object().Position()), eyeRotation(camera.Object().Rotation()) {
    const Matrix4 rows = glm::transpose(camera.ProjectionMatrix() * camera.ViewMatrix());
    // A point is in view when -w <= x <= w, and likewise for y. Each bound becomes a plane whose
    // dot product with the point is not negative. The transpose is needed because glm indexes
    // matrices by column.
    sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    for (const Renderer* renderer : Renderer::All()) {
        if (camera.cullingMask.Has(renderer->Object().layer)) renderer->Submit(*this);
    }
    Sort();
    MergeSprites();
}

void DrawQueue::AddMesh(const Renderer& renderer, const Mesh& mesh, const Matrix4& world,
                        std::vector<Matrix4> skinMatrices) {
    const Bounds bounds = skinMatrices.empty() ? mesh.LocalBounds().Transformed(world) : mesh.PosedBounds(skinMatrices);
    const bool isInView = Sees(bounds);
    // A shadow caster out of view is still kept as a shape, since its shadow may fall into view,
    // but it gets no items to draw.
    if (mesh.indices.empty() || (!isInView && !renderer.castsShadow)) return;

    // A negative determinant means that the triangles' winding is reversed. For a skinned mesh the
    // first bone's matrix stands for all.
    const bool isMirrored = glm::determinant(glm::mat3(skinMatrices.empty() ? world : skinMatrices.front())) < 0;
    shapes.push_back({&renderer, &mesh, world, std::move(skinMatrices), bounds.Center(), isMirrored, isInView});
    if (!isInView) return;

    for (int i = 0; i < Count(renderer.materials); ++i) {
        const Material* material = renderer.materials[i].get();
        if (!material) continue;
        // A material beyond the last sub-mesh draws the whole mesh again, as the third one does on
        // a mesh of two parts.
        const SubMesh run = HasIndex(mesh.subMeshes, i) ? mesh.subMeshes[i] : SubMesh{0, Count(mesh.indices)};
        const bool isOpaque = material->shader.Source().blend == ShaderSource::Blend::Opaque;
        (isOpaque ? opaque : transparent)
            .push_back({material, Count(shapes) - 1, run.firstIndex, run.indexCount, DistanceTo(bounds.Center())});
    }
}

void DrawQueue::AddQuads(const Renderer& renderer, const std::vector<SpriteVertex>& corners) {
    if (corners.empty()) return;
    const int first = Count(sprites);
    for (std::size_t quad = 0; quad + 3 < corners.size(); quad += 4) {
        // Four corners become two triangles that share the edge from 0 to 2; a remainder of fewer
        // than four corners is left out.
        for (const int corner : {0, 1, 2, 0, 2, 3}) sprites.push_back(corners[quad + corner]);
    }
    const Ref<Material> material = renderer.SharedMaterial();
    transparent.push_back({material ? material.get() : &DefaultSpriteMaterial(), NoShape, first, Count(sprites) - first,
                           DistanceTo(renderer.Object().Position())});
}

bool DrawQueue::Sees(const Bounds& bounds) const {
    const Vector3 half = bounds.Size() * 0.5f;
    return std::all_of(sides.begin(), sides.end(), [&](const Vector4& side) {
        // The second term is how far the box reaches towards the plane's inner side, so a negative
        // sum puts the whole box outside. Only the sign counts, so the planes need no normalising.
        return glm::dot(side, Vector4(bounds.Center(), 1)) + glm::dot(glm::abs(Vector3(side)), half) >= 0;
    });
}

float DrawQueue::DistanceTo(Vector3 point) const { return glm::dot(point - eye, eyeRotation * Math::Forward); }

// Both sorts are stable, so that the layers of one effect or one renderer keep their authored order.
void DrawQueue::Sort() {
    const auto opensPortal = [](const Item& item) {
        return item.material->shader.Source().stencil == ShaderSource::Stencil::Write;
    };
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const Item& a, const Item& b) { return a.distance < b.distance; });
    // Runs after the distance sort and keeps its order within both groups, so the items that write
    // the stencil come first, nearest first.
    std::stable_partition(opaque.begin(), opaque.end(), opensPortal);
    // Farthest first, because blending needs what lies behind to be drawn already.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

void DrawQueue::MergeSprites() {
    std::vector<SpriteVertex> ordered;
    ordered.reserve(sprites.size());
    std::vector<Item> merged;
    for (Item item : transparent) {
        if (item.shape != NoShape) {
            merged.push_back(item);
            continue;
        }
        // The item takes its new start while the old one locates its vertices. If runs of 6 at 0
        // and 12 at 6 are drawn in reverse, the second moves to 0 and the first to 12.
        const auto run = sprites.begin() + std::exchange(item.first, Count(ordered));
        ordered.insert(ordered.end(), run, run + item.count);
        // Copying in drawing order has put the two runs side by side, so a larger count covers
        // both. A mesh between them prevents the merge and so keeps its place.
        if (!merged.empty() && merged.back().shape == NoShape && merged.back().material == item.material) {
            merged.back().count += item.count;
        } else {
            merged.push_back(item);
        }
    }
    sprites = std::move(ordered);
    transparent = std::move(merged);
}
