/*
 * Draws a whole picture. The cameras draw in turn into a scene target that may be smaller than the
 * screen or multisampled, or into their own texture, and each has its image effects applied in
 * place. Canvases need the screen's full resolution, so the first camera with canvases for the
 * screen causes the scene to be moved there, and later cameras then draw straight to the screen.
 * The overlay goes on last. One DrawList is shared by the cameras and the overlay, and is emptied
 * after each use within the loop.
 */
#include "platform/render/gl/frame.h"

#include <algorithm>
#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/base/lists.h"
#include "platform/render/display.h"
#include "platform/render/gl/scene_pass.h"
#include "platform/render/image_effect.h"

namespace gl {
namespace {

constexpr int SparingSceneHeight = 768;

void SetClip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const int left = Math::RoundToInt(clip->x);
    const int bottom = Math::RoundToInt(clip->y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, Math::RoundToInt(clip->Right()) - left, Math::RoundToInt(clip->Top()) - bottom);
}

// Puts the triangles of the whole list in one buffer, then draws each batch as a run of it with
// its own texture, blend and clip.
void DrawCanvases(Device& device, const DrawList& list, const Target& target) {
    std::vector<DrawList::Vertex> vertices;
    for (const DrawList::Batch& batch : list.Batches()) {
        vertices.insert(vertices.end(), batch.triangles.begin(), batch.triangles.end());
    }
    if (vertices.empty()) return;

    Activate(target);
    Apply({.blends = true});
    DisableAttributes();
    // Leaves the buffer bound, as SetAttributes needs.
    device.Stream(vertices);
    SetAttributes(sizeof(DrawList::Vertex), {{PositionAttribute, 2, offsetof(DrawList::Vertex, position)},
                                             {UvAttribute, 2, offsetof(DrawList::Vertex, uv)},
                                             {ColorAttribute, 0, offsetof(DrawList::Vertex, color)}});
    Uniforms uniforms;
    // Positions are in the target's pixels, with the origin at the bottom left.
    uniforms.viewProjection =
        glm::ortho(0.0f, static_cast<float>(target.width), 0.0f, static_cast<float>(target.height));
    const Shader shader = Shader::Find("Transparent");
    Material material;
    int first = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        material.mainTexture = batch.texture;
        material.SetFloat("_Glow", batch.blend == DrawList::Blend::Additive ? 1 : 0);
        SetClip(batch.clip);
        if (device.Use(shader, uniforms, material)) device.DrawVertices(first, Count(batch.triangles));
        // Advances even when the shader failed, to stay in step with the buffer. Batches of 6 and
        // 12 vertices start at 0 and 6.
        first += Count(batch.triangles);
    }
    // The scissor also cuts clears and framebuffer copies, so it must not outlive the canvases.
    SetClip(std::nullopt);
}

// Keeps the order of the components, which is the order in which the effects are applied.
std::vector<ImageEffect*> EffectsOf(const Camera& camera) {
    std::vector<ImageEffect*> effects;
    for (const auto& component : camera.Object().Components()) {
        auto* effect = dynamic_cast<ImageEffect*>(component.get());
        if (effect && effect->IsRunning() && (!effect->IsCostly() || Quality::Settings().costlyEffects)) {
            effects.push_back(effect);
        }
    }
    return effects;
}

// Needs at least one effect. The picture is first copied aside, since a texture can't be read
// while it is drawn to. Three effects run from the copy to a first temporary, on to a second, and
// then back into the picture. Each temporary returns to the pool once `source` has moved on.
void ApplyEffects(Device& device, const std::vector<ImageEffect*>& effects, const Ref<RenderTexture>& picture) {
    const auto another = [&] { return Graphics::TemporaryTarget(picture->Width(), picture->Height()); };
    const Ref<RenderTexture> original = another();
    Target& copy = TargetOf(*original);
    const bool needsDepth =
        std::any_of(effects.begin(), effects.end(), [](ImageEffect* effect) { return effect->IsCostly(); });
    if (needsDepth) AddDepth(copy);
    // The copy has the picture's own size, which OpenGL demands for depth and for multisampled
    // sources. It has no samples, so effects can read it as a texture.
    Copy(TargetOf(*picture), copy,
         GL_COLOR_BUFFER_BIT | (needsDepth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    device.effectUniforms.depthTexture = copy.depth;

    Ref<RenderTexture> source = original;
    for (ImageEffect* effect : effects) {
        const Ref<RenderTexture> destination = effect == effects.back() ? picture : another();
        effect->OnRenderImage(source, destination);
        source = destination;
    }
}

// Raises OnPreRender before the pass is built, so changes made by its handlers are there when the
// pass takes in the camera.
void DrawCamera(Device& device, const Camera& camera, const Ref<RenderTexture>& picture) {
    camera.OnPreRender.Raise();
    Target& target = TargetOf(*picture);
    AddDepth(target);
    Activate(target);
    ScenePass pass(device, camera);
    pass.Draw();
    camera.OnPostRender.Raise();

    const std::vector<ImageEffect*> effects = EffectsOf(camera);
    if (effects.empty()) return;
    // Must come before ApplyEffects, which puts the depth texture into these uniforms.
    device.effectUniforms = pass.CameraUniforms();
    ApplyEffects(device, effects, picture);
}

/// Where the cameras draw: the screen itself, unless the quality level asks for another size or for samples.
Ref<RenderTexture> SceneTargetFor(Device& device, const Ref<RenderTexture>& screen) {
    if (Renderer::All().empty()) return screen;
    const QualitySettings& quality = Quality::Settings();
    const bool isSparing = device.isSoftware && quality.sparesProcessor;
    const int mostLines = isSparing ? SparingSceneHeight : quality.maxSceneHeight;
    const int samples = isSparing ? 0 : quality.samples;
    // Never enlarges: a limit of 768 lines on a screen of 1920 by 1080 gives about 0.711, so 1365
    // by 768. A running scaler on the main camera then multiplies this.
    float scale = std::min(static_cast<float>(mostLines) / static_cast<float>(screen->Height()), 1.0f);
    const ResolutionScaler* scaler = Camera::Main() ? Camera::Main()->Object().Get<ResolutionScaler>() : nullptr;
    if (scaler && scaler->IsRunning()) scale *= scaler->Scale();
    if (scale == 1 && samples == 0) return screen;

    const auto scaled = [scale](int size) { return std::max(Math::RoundToInt(static_cast<float>(size) * scale), 1); };
    return device.TemporaryTarget(scaled(screen->Width()), scaled(screen->Height()), TargetFormat::Color,
                                  TextureFilter::Bilinear, samples);
}

/// Moves the picture so far to the screen, where whatever follows is drawn.
void MoveToScreen(Ref<RenderTexture>& scene, const Ref<RenderTexture>& screen) {
    if (scene == screen) return;
    // OpenGL ES can't stretch a multisampled picture while copying it, so the samples are first
    // resolved at the same size.
    if (TargetOf(*scene).samples > 0) {
        const Ref<RenderTexture> resolved = Graphics::TemporaryTarget(scene->Width(), scene->Height());
        Copy(TargetOf(*scene), TargetOf(*resolved));
        scene = resolved;
    }
    Copy(TargetOf(*scene), TargetOf(*screen));
    // Redirects the caller's scene too, which makes later calls return at once.
    scene = screen;
}

void ClearTo(Target& target, const Color& color) {
    AddDepth(target);
    Activate(target);
    glClearColor(color.r, color.g, color.b, color.a);
    // glClear obeys the depth mask, which the last draw may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Applies to cameras with their own texture alone. DrawFrame fills that texture with the
// background colour, so nothing stale shows on it.
bool IsSkipped(const Camera& camera) {
    return camera.isCostly && camera.targetTexture && !Quality::Settings().costlyEffects;
}

}  // namespace

void DrawFrame(Device& device, const Ref<RenderTexture>& screen) {
    device.BeginFrame();
    Ref<RenderTexture> scene = SceneTargetFor(device, screen);
    ClearTo(TargetOf(*scene), Color::Black());

    DrawList canvases;
    for (const Camera* camera : Camera::All()) {
        if (IsSkipped(*camera)) {
            ClearTo(TargetOf(*camera->targetTexture), camera->backgroundColor);
            continue;
        }
        DrawCamera(device, *camera, camera->targetTexture ? camera->targetTexture : scene);
        Graphics::OnDrawCameraCanvases.Raise(*camera, canvases);
        if (canvases.Batches().empty()) continue;
        if (!camera->targetTexture) MoveToScreen(scene, screen);
        DrawCanvases(device, canvases, TargetOf(camera->targetTexture ? *camera->targetTexture : *screen));
        canvases.Clear();
    }
    // Does nothing if a camera's canvases have already moved the scene.
    MoveToScreen(scene, screen);
    Graphics::OnDrawOverlay.Raise(canvases);
    DrawCanvases(device, canvases, TargetOf(*screen));
}

}  // namespace gl
