#include "platform/render/image_effect.h"

#include "platform/render/graphics.h"

void Grayscale::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    Material material;
    material.shader = Shader::Find("Screen/Grayscale");
    material.color = tint;
    Graphics::Blit(source, destination, &material);
}

float ResolutionScaler::Scale() const {
    constexpr float Scales[SettingCount] = {1, 0.75f, 0.5f};
    return Scales[Math::Clamp(setting, 0, SettingCount - 1)];
}
