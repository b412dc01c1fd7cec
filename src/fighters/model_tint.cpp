/*
 * Apply saves the shader and colour of each renderer's material before overwriting them, and
 * Remove writes them back; the saved list doubles as the sign that a tint is on.
 */
#include "fighters/model_tint.h"

#include "platform/render/renderer.h"

void ModelTint::Apply(const SceneObject& model, Color color) {
    // A second pass would save the tint itself as the normal look.
    if (!normals.empty()) return;
    const Shader flat = Shader::Find("VertexLit");
    for (Renderer* renderer : model.GetAllInChildren<Renderer>()) {
        Material* material = renderer->OwnMaterial();
        if (!material) continue;
        normals.push_back({renderer, material->shader, material->color});
        material->shader = flat;
        material->color = color;
    }
}

void ModelTint::Remove() {
    for (const Normal& normal : normals) {
        // The renderer may have gone since Apply.
        Material* material = normal.renderer ? normal.renderer->OwnMaterial() : nullptr;
        if (!material) continue;
        material->shader = normal.shader;
        material->color = normal.color;
    }
    normals.clear();
}
