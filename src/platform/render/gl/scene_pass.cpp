/*
 * Draws one camera's picture in a fixed order: clear, opaque shapes, sky, shadows, then blended
 * items. The constructor collects the queue and fills the parts of the uniforms that hold for the
 * whole view; each later draw overwrites world and light in that same block before handing it to
 * the device. Skinned poses are streamed before the first shape is bound, because binding looks
 * them up by shape index. Portals and shadows share the stencil buffer, so each turns the test on
 * for its own draws and ends it afterwards.
 */
#include "platform/render/gl/scene_pass.h"

#include <cmath>
#include <cstddef>

#include "platform/base/lists.h"
#include "platform/render/display.h"
#include "platform/render/image_effect.h"
#include "platform/scene/time.h"

namespace gl {
namespace {

/// The stencil bit that keeps shadows from darkening a pixel twice. Portals have the bits below it.
constexpr GLuint ShadowBit = 0x80;
// 0x80 - 1 is 0x7F, so portal references run from 0 to 127. The mask limits only the comparison,
// not what is written, so a larger reference would reach into the shadow bit.
constexpr GLuint PortalBits = ShadowBit - 1;
/// In a scene without a directional light.
constexpr Vector3 DefaultToKey{0.45f, 0.65f, -0.61f};
/// How much of the extra light, such as lightning, shows on scenery.
constexpr float SceneryFillShare = 0.5f;
/// Shaders get the time wrapped, so that it stays precise.
constexpr float ShaderTimePeriod = 3600;

Vector3 Radiance(const Light& light) { return Vector3(ToVector(light.color)) * light.intensity; }

// Null when no directional light reaches the layer.
const Light* KeyLightOf(Layer layer) {
    const Light* key = nullptr;
    for (const Light* light : Light::All()) {
        if (light->type != LightType::Directional || !light->cullingMask.Has(layer)) continue;
        // Pairs compare their first member first, so a shadow caster of intensity 0.5 outranks a
        // light of intensity 2 that casts none. On a tie the light that comes earlier in the list
        // stays.
        const auto rank = [](const Light& candidate) { return std::pair(candidate.castsShadows, candidate.intensity); };
        if (!key || rank(*light) > rank(*key)) key = light;
    }
    return key;
}

// Writing marks the covered pixels with the reference and leaves colour and depth alone; otherwise
// drawing is confined to pixels that carry the reference. It is called after Apply, so that the
// masks set here stand for the draw, and EndStencil has to follow.
void SetPortalStencil(ShaderSource::Stencil use, int reference) {
    const bool writes = use == ShaderSource::Stencil::Write;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(writes ? GL_ALWAYS : GL_EQUAL, reference, PortalBits);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
    if (!writes) return;
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
}

// The depth mask is not restored here; Clear turns it on for itself.
void EndStencil() {
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace

// Members are initialised in the order of their declaration: look needs sky, and SetView needs the
// eye that the queue has worked out.
ScenePass::ScenePass(Device& device, const Camera& camera)
    : device(device), camera(camera), sky(Sky::Current()), look(sky ? sky->Look() : SkyLook()), queue(camera) {
    SetView();
    SetAir();
}

void ScenePass::Draw() {
    Clear();
    PoseShapes();
    for (const DrawQueue::Item& item : queue.opaque) DrawItem(item);
    // After what hides it, so that those pixels are not shaded twice.
    if (sky && camera.clear == CameraClear::Skybox) DrawSky();
    // Shadows need the depth of all opaque shapes to be tested against, and must be down before
    // blended items are laid over them.
    if (Quality::Settings().shadows) DrawShadows();

    // All sprites go up in one buffer, of which each sprite item draws its own range.
    if (!queue.sprites.empty()) sprites = &device.Stream(queue.sprites);
    for (const DrawQueue::Item& item : queue.transparent) {
        item.shape == DrawQueue::NoShape ? DrawSprites(item) : DrawItem(item);
    }
    // The uniforms still hold the light of the last shape drawn. Image effects read them through
    // CameraUniforms, so they are set once more for the eye.
    SetLight(Layer::Default, queue.eye);
}

void ScenePass::SetView() {
    const Matrix4 projection = camera.ProjectionMatrix();
    uniforms.viewProjection = projection * camera.ViewMatrix();
    // The inverse projection leads from clip space to view space and the rotation from there to
    // the world. The eye's position is left out, as only directions are wanted.
    uniforms.clipToDirection = glm::mat4_cast(queue.eyeRotation) * glm::inverse(projection);
    uniforms.eye = {queue.eye, 1};
    uniforms.clipRange = {camera.nearClip, camera.farClip, 0, 0};
    // In a perspective projection this entry is one over the tangent of half the vertical angle:
    // 60 degrees give 1.732, and so a visible height of 1.155 at distance 1.
    uniforms.heightAtUnitDistance.x = 2 / projection[1][1];
    // 3725 seconds are passed on as 125.
    uniforms.time.x = Math::Repeat(Time::Now(), ShaderTimePeriod);
}

void ScenePass::SetAir() {
    uniforms.shadeColor = ToVector(look.shade);
    uniforms.rimColor = ToVector(look.rim);
    uniforms.shadowColor = ToVector(look.shadow);
    const GlobalFog* fog = camera.Object().Get<GlobalFog>();
    // Without running fog the fog uniforms keep their initial values.
    if (!fog || !fog->IsRunning()) return;
    uniforms.fogColor = ToVector(fog->color * look.sceneryTint);
    // These are the terms of Fog::ShareAt, prepared once for each view. With the default distances
    // of 60 and 300 the second is 240; the lower limits of 1 keep both divisors away from zero.
    uniforms.fogShape = {fog->startDistance, std::max(fog->halfDistance - fog->startDistance, 1.0f), fog->heightDensity,
                         1 / std::max(fog->height, 1.0f)};
}

// All lights but the key are gathered into one, as they are at the shape's centre.
const Light* ScenePass::SetLight(Layer layer, Vector3 place) {
    const Light* key = KeyLightOf(layer);
    // A light shines along its forward axis, so the way to it is the reverse. Without a key, white
    // light comes from the default direction.
    uniforms.toKey = {key ? -key->Object().Forward() : DefaultToKey, 0};
    uniforms.keyColor = {key ? Radiance(*key) : Vector3(1), 1};

    Vector3 fill(0);
    Vector3 toFill(0);
    for (const Light* light : Light::All()) {
        if (light == key || !light->cullingMask.Has(layer)) continue;
        Vector3 radiance = Radiance(*light);
        Vector3 toLight = -light->Object().Forward();
        if (light->type == LightType::Point) {
            toLight = light->Object().Position() - place;
            // The share falls in a straight line from 1 at the light to 0 at its range: at
            // distance 4 with range 10 it is 0.6.
            radiance *= Math::InverseLerp(light->range, 0, Math::Length(toLight));
        }
        fill += radiance;
        // Each direction is weighted by the strength of its light, so the brighter side wins: 3
        // from the right and 1 from the left leave 2 to the right. The colour above adds up
        // regardless of direction.
        toFill += Math::Normalized(toLight) * Math::Length(radiance);
    }
    uniforms.fillColor = {fill, 1};
    uniforms.toFill = {Math::Normalized(toFill), 0};
    uniforms.sceneryTint = ToVector(look.sceneryTint) + Vector4(fill * SceneryFillShare, 0);
    return key;
}

void ScenePass::Clear() const {
    if (camera.clear == CameraClear::Nothing) return;
    const Color& color = camera.backgroundColor;
    glClearColor(color.r, color.g, color.b, color.a);
    // glClear obeys the depth mask, which an earlier draw may have left off; without this the old
    // depth would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
            (camera.clear == CameraClear::Depth ? 0 : GL_COLOR_BUFFER_BIT));
}

// Skinning here serves the surface, the outline and the shadow at once.
void ScenePass::PoseShapes() {
    std::vector<PosedVertex> posed;
    for (const DrawQueue::Shape& shape : queue.shapes) {
        if (!shape.skinMatrices.empty()) shape.mesh->Pose(shape.skinMatrices, posed);
        // Unskinned shapes add a null, so that an index means the same shape in both lists. The
        // list is only appended to, so one pass serves one Draw.
        poses.push_back(shape.skinMatrices.empty() ? nullptr : &device.Stream(posed));
    }
}

void ScenePass::BindShape(int index, bool withWeldedNormals) {
    const DrawQueue::Shape& shape = queue.shapes[index];
    uniforms.world = shape.world;
    DisableAttributes();
    glBindBuffer(GL_ARRAY_BUFFER, BuffersOf(*shape.mesh).vertices.id);
    SetAttributes(sizeof(MeshVertex), {{PositionAttribute, 3, offsetof(MeshVertex, position)},
                                       {NormalAttribute, 3, offsetof(MeshVertex, normal)},
                                       {UvAttribute, 2, offsetof(MeshVertex, uv)},
                                       {ColorAttribute, 0, offsetof(MeshVertex, color)}});
    // An attribute remembers the buffer that was bound when it was set. Setting position and
    // normal again below therefore moves just these to the second buffer, while uv and colour
    // still come from the mesh's own vertices. An unskinned shape needs this only for its welded
    // normals.
    if (!poses[index] && !withWeldedNormals) return;
    glBindBuffer(GL_ARRAY_BUFFER, (poses[index] ? *poses[index] : RestPoseOf(*shape.mesh)).id);
    SetAttributes(sizeof(PosedVertex), {{PositionAttribute, 3, offsetof(PosedVertex, position)},
                                        {NormalAttribute, 3, offsetof(PosedVertex, normal)},
                                        {WeldedNormalAttribute, 3, offsetof(PosedVertex, weldedNormal)}});
}

void ScenePass::DrawRun(const Mesh& mesh, int first, int count) {
    if (Graphics::wireframe) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, EdgesOf(mesh).id);
        // Three edges of two indices replace the three indices of a triangle, so a run doubles: 30
        // indices from 12 on become 60 from 24 on.
        device.DrawIndices(GL_LINES, first * 2, count * 2);
    } else {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, BuffersOf(mesh).indices.id);
        device.DrawIndices(GL_TRIANGLES, first, count);
    }
}

void ScenePass::DrawItem(const DrawQueue::Item& item) {
    static const Shader outline = Shader::Find("Pass/Outline");
    const DrawQueue::Shape& shape = queue.shapes[item.shape];
    const Material& material = *item.material;
    const ShaderSource& source = material.shader.Source();
    const auto* block = &shape.renderer->propertyBlock;
    const bool isOpaque = source.blend == ShaderSource::Blend::Opaque;
    // The property block is consulted along with the material, so the width can differ between
    // renderers that share one.
    const bool hasOutline = source.hasOutline && !Graphics::wireframe && NumberOf("_Outline", material, block) > 0;

    // Light and world go into the uniforms first, because device.Use is given them as they stand
    // at that moment. If it returns false, the run is skipped.
    SetLight(shape.renderer->Object().layer, shape.center);
    BindShape(item.shape, hasOutline);
    DrawState state{.blends = !isOpaque,
                    .testsDepth = true,
                    .writesDepth = isOpaque,
                    .cull = source.isTwoSided ? Cull::None : Cull::Back,
                    .isMirrored = shape.isMirrored};
    Apply(state);
    if (source.stencil != ShaderSource::Stencil::None) {
        SetPortalStencil(source.stencil, Math::ToInt(NumberOf("_StencilReferenceID", material, block)));
    }
    if (device.Use(material.shader, uniforms, material, block)) DrawRun(*shape.mesh, item.first, item.count);
    EndStencil();

    if (!hasOutline) return;
    // Culling the front leaves the faces that point away from the eye. The vertex setup from above
    // still holds, welded normals included.
    state.cull = Cull::Front;
    Apply(state);
    if (device.Use(outline, uniforms, material, block)) DrawRun(*shape.mesh, item.first, item.count);
}

void ScenePass::DrawSprites(const DrawQueue::Item& item) {
    // Sprite vertices are not placed by any shape, so the world matrix left by the last one has to
    // be replaced.
    uniforms.world = Matrix4(1);
    DisableAttributes();
    glBindBuffer(GL_ARRAY_BUFFER, sprites->id);
    SetAttributes(sizeof(SpriteVertex), {{PositionAttribute, 3, offsetof(SpriteVertex, position)},
                                         {UvAttribute, 2, offsetof(SpriteVertex, uv)},
                                         {ColorAttribute, 0, offsetof(SpriteVertex, color)}});
    Apply({.blends = true, .testsDepth = true});
    if (device.Use(item.material->shader, uniforms, *item.material)) device.DrawVertices(item.first, item.count);
}

void ScenePass::DrawSky() {
    Material gradient;
    gradient.colors = {{"_Horizon", look.horizon}, {"_Middle", look.middle}, {"_Zenith", look.zenith}};
    // The sine of an elevation is the height of a unit direction at that angle: 30 degrees give
    // 0.5. The lower limit of 1 degree keeps it above zero.
    gradient.SetFloat("_ZenithHeight", std::sin(Math::Clamp(sky->zenithAngle, 1.0f, 90.0f) * Math::DegToRad));
    Apply({.testsDepth = true});
    if (device.Use(Shader::Find("Pass/Sky"), uniforms, gradient)) device.DrawScreenQuad();
}

// Each caster is drawn once more, flattened onto the floor along the light.
void ScenePass::DrawShadows() {
    static const Shader shadow = Shader::Find("Pass/Shadow");
    const Material plain;
    glEnable(GL_STENCIL_TEST);
    // A pixel passes while its shadow bit is clear, and the first fragment that also passes the
    // depth test sets it. Overlapping casters and overlapping parts of one mesh thus darken it
    // once.
    glStencilFunc(GL_NOTEQUAL, ShadowBit, ShadowBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (int i = 0; i < Count(queue.shapes); ++i) {
        const DrawQueue::Shape& shape = queue.shapes[i];
        if (!shape.renderer->castsShadow) continue;
        // The key depends on the caster's layer. As casting lights rank first, a key that casts
        // none means that no directional light on that layer does.
        const Light* key = SetLight(shape.renderer->Object().layer, shape.center);
        if (!key || !key->castsShadows) continue;
        BindShape(i, false);
        Apply({.blends = true, .testsDepth = true, .cull = Cull::Back, .isMirrored = shape.isMirrored});
        // The material is the same for the whole mesh, so its runs are drawn as one.
        if (device.Use(shadow, uniforms, plain)) DrawRun(*shape.mesh, 0, Count(shape.mesh->indices));
    }
    EndStencil();
}

}  // namespace gl
