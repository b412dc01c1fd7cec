/// Afterimages: fading copies of a moving object's meshes.
#pragma once

#include <vector>

#include "platform/render/renderer.h"

class GhostShadow : public Component {
public:
    /// Seconds that a copy lives, and the least time between two rounds of copies.
    float duration = 2;
    float interval = 0.1f;
    Color RimColor{0.5f, 0.5f, 0.5f, 1};
    /// The copies' rim power.
    float Intension = 1;
    KORDO_FIELDS(duration, interval, RimColor, Intension)

    void OnStart() override;
    void OnFrame() override;

private:
    void LeaveCopyOf(const Renderer& source) const;

    std::vector<Handle<Renderer>> meshRender;
    Shader ghostShader;
    float lastTime = 0;
    Vector3 lastPos{0};
};

/// One afterimage. It outlives its source and the scene, and takes its mesh and material with it when it goes.
class GhostItem : public Component {
public:
    float duration = 0;
    /// In game time.
    float deleteTime = 0;
    Handle<MeshRenderer> meshRenderer;

    void OnFrame() override;
};
