/// Draws what one camera sees into the active target.
#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/draw_queue.h"
#include "platform/render/gl/device.h"
#include "platform/render/sky.h"

namespace gl {

class ScenePass {
public:
    ScenePass(Device& device, const Camera& camera);

    void Draw();
    /// The camera's view, fog and light, for its image effects.
    const Uniforms& CameraUniforms() const { return uniforms; }

private:
    void SetView();
    void SetAir();
    /// Gives the key light, if there is one.
    const Light* SetLight(Layer layer, Vector3 place);

    void Clear() const;
    void PoseShapes();
    void DrawItem(const DrawQueue::Item& item);
    void DrawSprites(const DrawQueue::Item& item);
    void DrawSky();
    void DrawShadows();
    void BindShape(int index, bool withWeldedNormals);
    void DrawRun(const Mesh& mesh, int first, int count);

    Device& device;
    const Camera& camera;
    const Sky* const sky;
    const SkyLook look;
    const DrawQueue queue;
    Uniforms uniforms;
    /// For each of the queue's shapes; null for one that is not skinned.
    std::vector<const Buffer*> poses;
    const Buffer* sprites = nullptr;
};

}  // namespace gl
