/*
 * Gives renderers their private material copies, keeps the list of running ones, and hands meshes
 * to the draw queue. Skinned meshes go through SkinMatrices, whose empty result tells Submit,
 * WorldBounds and BakeMesh to treat the mesh as unskinned.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/base/lists.h"
#include "platform/render/draw_queue.h"
#include "platform/render/running_list.h"

Material* Renderer::OwnMaterial(int index) {
    if (!HasIndex(materials, index) || !materials[index]) return nullptr;
    Ref<Material>& material = materials[index];
    // A slot counts as owned only while it holds a copy made here, so assigning another material
    // to it leads to a fresh copy. The weak pointers let replaced copies die, and expired ones are
    // dropped before the list grows.
    const auto isThisOne = [&](const std::weak_ptr<Material>& copy) { return copy.lock() == material; };
    if (std::none_of(ownCopies.begin(), ownCopies.end(), isThisOne)) {
        std::erase_if(ownCopies, [](const std::weak_ptr<Material>& copy) { return copy.expired(); });
        material = std::make_shared<Material>(*material);
        ownCopies.push_back(material);
    }
    return material.get();
}

std::span<Renderer* const> Renderer::All() { return RunningList<Renderer>(); }
void Renderer::OnEnable() { RunningList<Renderer>().push_back(this); }
void Renderer::OnDisable() { std::erase(RunningList<Renderer>(), this); }

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(Object().WorldMatrix());
}

void MeshRenderer::Submit(DrawQueue& queue) const {
    if (mesh) queue.AddMesh(*this, *mesh, Object().WorldMatrix());
}

std::vector<Matrix4> SkinnedMeshRenderer::SkinMatrices() const {
    std::vector<Matrix4> matrices;
    if (!mesh || mesh->boneWeights.empty()) return matrices;
    for (int i = 0; i < Count(mesh->bindPoses); ++i) {
        const SceneObject* bone = HasIndex(bones, i) ? bones[i].Get() : nullptr;
        // Read from right to left: the bind pose takes a vertex into the bone's space, and the
        // bone's matrix takes it into the world.
        matrices.push_back(bone ? bone->WorldMatrix() * mesh->bindPoses[i] : Object().WorldMatrix());
    }
    return matrices;
}

Ref<Mesh> SkinnedMeshRenderer::BakeMesh() const {
    auto baked = std::make_shared<Mesh>();
    if (mesh) {
        // Built with a scale of 1, so that the object's own scale is not divided out of the baked
        // vertices.
        const Matrix4 toLocal = glm::inverse(Math::Compose(Object().Position(), Object().Rotation(), Vector3(1)));
        std::vector<Matrix4> matrices = SkinMatrices();
        for (Matrix4& matrix : matrices) matrix = toLocal * matrix;
        std::vector<PosedVertex> posed;
        mesh->Pose(matrices, posed);

        // Bone weights and bind poses are left out, which makes the result a static mesh.
        baked->vertices = mesh->vertices;
        baked->indices = mesh->indices;
        baked->subMeshes = mesh->subMeshes;
        for (std::size_t i = 0; i < posed.size(); ++i) {
            baked->vertices[i].position = posed[i].position;
            baked->vertices[i].normal = posed[i].normal;
        }
        // A mirrored pose turns the triangles inside out.
        if (!matrices.empty() && glm::determinant(glm::mat3(matrices.front())) < 0) {
            // Exchanging two corners reverses the winding: 0, 1, 2 becomes 1, 0, 2. The first
            // bone's matrix decides for the whole mesh.
            for (std::size_t i = 0; i + 2 < baked->indices.size(); i += 3)
                std::swap(baked->indices[i], baked->indices[i + 1]);
        }
    }
    baked->Finish();
    return baked;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const std::vector<Matrix4> matrices = SkinMatrices();
    // Matrices exist only when there is a mesh, so it needs no check here.
    if (!matrices.empty()) return mesh->PosedBounds(matrices);
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(Object().WorldMatrix());
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) const {
    if (!mesh) return;
    std::vector<Matrix4> matrices = SkinMatrices();
    // Skin matrices already lead to the world, so the object's matrix on top would move the mesh
    // twice. This must be read before the matrices are moved away.
    const Matrix4 world = matrices.empty() ? Object().WorldMatrix() : Matrix4(1);
    queue.AddMesh(*this, *mesh, world, std::move(matrices));
}
