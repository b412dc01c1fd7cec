/*
 * Both effects turn the source picture into the destination by full-screen passes. SkyboxFog needs
 * one pass, with the camera's corner rays handed to its material. InterplayOfLight shrinks the
 * depth, computes the fog from it, blurs the fog and lays it over the picture, in that order,
 * since each pass reads what an earlier one wrote. When it cannot run, it copies the picture
 * unchanged so that the destination is still filled.
 */
#include "stage/environment/fog_effects.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"

namespace {

constexpr Vector4 TerrainSize{100, 50, 100, 0};
constexpr int BlurRounds = 2;
constexpr float DisplayGamma = 2.2f;

Material MaterialOf(Shader shader) {
    Material material;
    material.shader = shader;
    return material;
}

// Raises each channel to the power 2.2, so a display value of 0.5 becomes about 0.22. Alpha is no
// brightness and stays as it is.
Color InLinearLight(Color color) {
    return {std::pow(color.r, DisplayGamma), std::pow(color.g, DisplayGamma), std::pow(color.b, DisplayGamma), color.a};
}

/// The rows are the rays to the far plane's corners, clockwise from the top left.
Matrix4 FrustumCorners(const Camera& camera) {
    // Half the height of the view at distance 1. A field of view of 60 degrees gives tan 30 =
    // 0.577, and an aspect of 16:9 then makes the half width about 1.03.
    const float halfHeight = Math::Tan(camera.fieldOfView * Math::DegToRad / 2);
    const float halfWidth = halfHeight * camera.Aspect();
    const auto ray = [&](float x, float y) {
        // The ray has z = 1 before it is scaled, so its end lies on the far plane and a corner ray
        // is longer than farClip. It is turned into world space without the camera's position,
        // hence w = 0.
        return Vector4(camera.Object().Rotation() * Vector3(x * halfWidth, y * halfHeight, 1) * camera.farClip, 0);
    };
    // The matrix is built from columns, so it is transposed to make each ray a row.
    return glm::transpose(Matrix4(ray(-1, 1), ray(1, 1), ray(1, -1), ray(-1, -1)));
}

}  // namespace

void SkyboxFog::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    if (fogMaterial) fogMaterial->SetMatrix("_FrustumCorners", FrustumCorners(*Object().Get<Camera>()));
    Graphics::Blit(source, destination, fogMaterial.get());
}

void InterplayOfLight::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    if (!CanRun()) return Graphics::Blit(source, destination);
    // Halving a source one pixel wide gives 0, which is no valid size, so 1 is the least.
    const int width = std::max(source->Width() / 2, 1);
    const int height = std::max(source->Height() / 2, 1);
    NoiseTexture->wrap = TextureWrap::Repeat;
    NoiseTexture->filter = TextureFilter::Bilinear;

    // Point filtering keeps depths unmixed; an average across an edge would belong to neither
    // surface.
    const auto depth = Graphics::TemporaryTarget(width, height, TargetFormat::SingleFloat, TextureFilter::Point);
    const Material downscale = MaterialOf(DownscaleDepthShader);
    Graphics::Blit(source, depth, &downscale);

    const auto fog = Graphics::TemporaryTarget(width, height, TargetFormat::HalfFloatColor);
    const Material calculate = FogMaterial(depth);
    Graphics::Blit(source, fog, &calculate);
    Blur(fog, depth);

    Material apply = MaterialOf(ApplyFogShader);
    apply.textures = {{"FogRendertargetPoint", fog}, {"FogRendertargetLinear", fog}, {"LowResDepthTexture", depth}};
    apply.SetFloat("DepthThreshold", DepthThreshold);
    Graphics::Blit(source, destination, &apply);
}

bool InterplayOfLight::CanRun() const {
    // This test guards the later steps, which use the light and the noise without checking them
    // again.
    if (!DirectionalLight || !NoiseTexture) {
        Log::WarningOnce("The light shafts of \"{}\" lack their light or their noise.", Object().name);
        return false;
    }
    return Graphics::Supports(TargetFormat::SingleFloat) && Graphics::Supports(TargetFormat::HalfFloatColor) &&
           Graphics::Supports(DownscaleDepthShader) && Graphics::Supports(CalculateFogShader) &&
           Graphics::Supports(BlurShader) && Graphics::Supports(ApplyFogShader);
}

Material InterplayOfLight::FogMaterial(const Ref<RenderTexture>& depth) const {
    const Camera& camera = *Object().Get<Camera>();
    Material material = MaterialOf(CalculateFogShader);
    material.textures = {{"LowResDepth", depth}, {"NoiseTexture", NoiseTexture}};
    material.matrices = {{"InverseViewMatrix", camera.CameraToWorldMatrix()},
                         {"InverseProjectionMatrix", glm::inverse(camera.ProjectionMatrix())}};
    material.floats = {{"FogDensity", FogDensity},
                       {"ScatteringCoeff", ScatteringCoeff},
                       {"ExtinctionCoeff", ExtinctionCoeff},
                       {"MaxRayDistance", MaxRayDistance},
                       {"LightIntensity", DirectionalLight->intensity}};
    material.colors = {{"LightColour", InLinearLight(DirectionalLight->color)},
                       {"ShadowedFogColour", ShadowedFogColour}};
    material.SetVector("TerrainSize", TerrainSize);
    return material;
}

void InterplayOfLight::Blur(const Ref<RenderTexture>& fog, const Ref<RenderTexture>& depth) const {
    const auto between = Graphics::TemporaryTarget(fog->Width(), fog->Height(), TargetFormat::HalfFloatColor);
    Material blur = MaterialOf(BlurShader);
    blur.SetFloat("BlurDepthFalloff", BlurDepthFalloff);
    blur.SetTexture("LowresDepthSampler", depth);
    for (int round = 0; round < BlurRounds; ++round) {
        // Each round blurs vertically into the spare target and horizontally back, so the result
        // ends up in fog, where the caller reads it. The passes must stay paired.
        blur.SetVector("BlurDir", {0, 1, 0, 0});
        Graphics::Blit(fog, between, &blur);
        blur.SetVector("BlurDir", {1, 0, 0, 0});
        Graphics::Blit(between, fog, &blur);
    }
}
