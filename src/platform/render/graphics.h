/// The drawing of a frame: where the interface joins in, and what image effects draw with.
#pragma once

#include "platform/base/event.h"
#include "platform/render/draw_list.h"
#include "platform/render/material.h"

class Camera;

namespace Graphics {

// Raised once for each picture, so never in a headless run: lay out and change state elsewhere.

/// For canvases that belong to a camera: drawn over its picture, under the cameras after it.
inline Event<const Camera&, DrawList&> OnDrawCameraCanvases;
/// Drawn over every camera, at the screen's full resolution.
inline Event<DrawList&> OnDrawOverlay;

/// While set, meshes are drawn as their edges.
inline bool wireframe = false;

/// What the last picture took.
struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
};
const Statistics& LastFrame();

/// Prepares every shader now, so that none stalls a fight. Does nothing in a headless run.
void WarmUpShaders();

// For ImageEffect::OnRenderImage only.

bool Supports(Shader shader);
bool Supports(TargetFormat format);
/// A target that is free for other uses again when the last reference to it is dropped.
Ref<RenderTexture> TemporaryTarget(int width, int height, TargetFormat format = TargetFormat::Color,
                                   TextureFilter filter = TextureFilter::Bilinear);
/// Covers `destination` with `source`, through the material if there is one. Its shader gets the source as "_MainTex"
/// and the camera's depth as "_CameraDepthTexture".
void Blit(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination, const Material* material = nullptr);

}  // namespace Graphics
