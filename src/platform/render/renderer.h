/// Components that show something. Switch one off with SetEnabled; its object's layer decides which cameras see it.
#pragma once

#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene_object.h"

class DrawQueue;

class Renderer : public Component {
public:
    /// One for each sub-mesh; any beyond those draw the whole mesh once more, over it. They may be shared with other
    /// renderers, so change a material through OwnMaterial.
    std::vector<Ref<Material>> materials;
    /// Whether it throws a shadow on the floor.
    bool castsShadow = false;
    KORDO_FIELDS(materials, castsShadow)

    /// Values that stand in for those of its materials, for this renderer alone.
    Material::Properties<float> propertyBlock;

    /// The first material as it is, or null.
    Ref<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    /// That material, replaced at first use by a copy of this renderer's own. Null when there is none.
    Material* OwnMaterial(int index = 0);

    /// The box in the world around what it shows now. It never depends on drawing.
    virtual Bounds WorldBounds() const = 0;
    /// Adds its geometry to a camera's queue.
    virtual void Submit(DrawQueue& queue) const = 0;

    /// The running renderers, in the order in which they were enabled.
    static std::span<Renderer* const> All();
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::weak_ptr<Material>> ownCopies;
};

class MeshRenderer : public Renderer {
public:
    Ref<Mesh> mesh;
    KORDO_FIELDS_WITH_BASE(Renderer, mesh)

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;
};

/// Draws a mesh where its bones are; the place of its own object plays no part.
class SkinnedMeshRenderer : public Renderer {
public:
    Ref<Mesh> mesh;
    /// One for each of the mesh's bind poses. The vertices of a missing bone follow this object.
    std::vector<Handle<SceneObject>> bones;
    KORDO_FIELDS_WITH_BASE(Renderer, mesh, bones)

    /// A static mesh of the current pose, for an object of unit scale with this object's position and rotation.
    Ref<Mesh> BakeMesh() const;
    /// For each bone, from the mesh's space to the world.
    std::vector<Matrix4> SkinMatrices() const;

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;
};
