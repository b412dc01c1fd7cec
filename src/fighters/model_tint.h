/// Paints a whole model one flat colour, and gives each renderer its own look back.
#pragma once

#include <vector>

#include "platform/base/handle.h"
#include "platform/render/material.h"

class Renderer;
class SceneObject;

class ModelTint {
public:
    /// Does nothing while a tint is on.
    void Apply(const SceneObject& model, Color color);
    void Remove();

private:
    struct Normal {
        Handle<Renderer> renderer;
        Shader shader;
        Color color;
    };
    std::vector<Normal> normals;
};
