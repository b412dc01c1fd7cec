/// Image effects that put air between the camera and the stage. Both run only at the highest quality.
#pragma once

#include "platform/render/image_effect.h"
#include "platform/render/light.h"

/// Draws the picture through a material that knows the view ray of every pixel.
class SkyboxFog : public ImageEffect {
public:
    Ref<Material> fogMaterial;
    KORDO_FIELDS(fogMaterial)

    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;
    bool IsCostly() const override { return true; }
};

/// Shafts of light: fog that is lit by a directional light, worked out at half size, blurred and laid over the picture.
class InterplayOfLight : public ImageEffect {
public:
    Shader CalculateFogShader = Shader::Find("Screen/CalculateFog");
    Shader BlurShader = Shader::Find("Screen/BlurFog");
    Shader DownscaleDepthShader = Shader::Find("Screen/DownscaleDepth");
    Shader ApplyFogShader = Shader::Find("Screen/ApplyFog");
    /// Its bright parts let the light through.
    Ref<Texture> NoiseTexture;
    float FogDensity = 0.2f;
    float ScatteringCoeff = 0.25f;
    float ExtinctionCoeff = 0.01f;
    float MaxRayDistance = 300;
    Color ShadowedFogColour = Color::White();
    /// Both are shares of the camera's far distance.
    float DepthThreshold = 0.01f;
    float BlurDepthFalloff = 0.01f;
    Handle<Light> DirectionalLight;
    KORDO_FIELDS(CalculateFogShader, BlurShader, DownscaleDepthShader, ApplyFogShader, NoiseTexture, FogDensity,
                 ScatteringCoeff, ExtinctionCoeff, MaxRayDistance, ShadowedFogColour, DepthThreshold, BlurDepthFalloff,
                 DirectionalLight)

    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;
    bool IsCostly() const override { return true; }

private:
    bool CanRun() const;
    Material FogMaterial(const Ref<RenderTexture>& depth) const;
    void Blur(const Ref<RenderTexture>& fog, const Ref<RenderTexture>& depth) const;
};
