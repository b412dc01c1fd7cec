/// Components on a camera's object that rework its picture, in the order in which they are attached.
#pragma once

#include "platform/render/material.h"
#include "platform/scene/scene_object.h"

class ImageEffect : public Component {
public:
    /// Draws `source` into `destination`, with Graphics::Blit (graphics.h). Never called in a headless run.
    virtual void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) = 0;
    /// A costly effect is left out at the quality levels that do not allow for it.
    virtual bool IsCostly() const { return false; }
};

class Grayscale : public ImageEffect {
public:
    /// Multiplies the grey picture.
    Color tint = Color::White();
    KORDO_FIELDS(tint)

    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;
};

struct Fog {
    /// Alpha is the most that it hides.
    Color color{0.7f, 0.75f, 0.8f, 1};
    /// Distances from the camera at which it begins, and at which it is half as thick as it gets.
    float startDistance = 60;
    float halfDistance = 300;
    /// Ground mist: how much thicker the fog is at y = 0 than at `height` and above.
    float heightDensity = 0;
    float height = 10;
    KORDO_FIELDS(color, startDistance, halfDistance, heightDensity, height)

    /// How much of a point it hides. The shaders work out the same.
    float ShareAt(Vector3 point, Vector3 eye) const;
};

/// Fog over all that its camera sees. Surfaces mix it in as they are drawn, so it costs no pass of its own.
class GlobalFog : public Component, public Fog {
public:
    KORDO_FIELDS_WITH_BASE(Fog)
};

/// On the main camera: draws the scene at a lower resolution.
class ResolutionScaler : public Component {
public:
    static constexpr int SettingCount = 3;
    /// 0 is full size, 1 three quarters, 2 half.
    int setting = 0;
    KORDO_FIELDS(setting)

    float Scale() const;
};
