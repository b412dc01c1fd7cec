/*
 * Holds the arithmetic and the one blit behind the camera's picture components.
 */
#include "platform/render/image_effect.h"

#include <algorithm>

#include "platform/render/graphics.h"

void Grayscale::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    Material material;
    material.shader = Shader::Find("Screen/Grayscale");
    material.color = tint;
    Graphics::Blit(source, destination, &material);
}

float Fog::ShareAt(Vector3 point, Vector3 eye) const {
    const float mist = 1 + heightDensity * Math::InverseLerp(height, 0, point.y);
    const float depth = std::max(Math::Distance(point, eye) - startDistance, 0.0f) * mist;
    // With the default distances and no mist, a point 300 away has a depth of 240 and gives 240 /
    // (240 + 240), half of the colour's alpha.
    return color.a * depth / (depth + std::max(halfDistance - startDistance, 1.0f));
}

float ResolutionScaler::Scale() const {
    constexpr float Scales[SettingCount] = {1, 0.75f, 0.5f};
    return Scales[Math::Clamp(setting, 0, SettingCount - 1)];
}
