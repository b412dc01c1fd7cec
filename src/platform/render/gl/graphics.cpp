/*
 * Offers the current device to code that knows nothing of OpenGL. The queries answer for a closed
 * window too, while TemporaryTarget and Blit need an open one.
 */
#include "platform/render/graphics.h"

#include "platform/render/gl/device.h"

using gl::Device;

const Graphics::Statistics& Graphics::LastFrame() {
    // Static, so the returned reference stays valid.
    static const Statistics none;
    return Device::Current() ? Device::Current()->statistics : none;
}

void Graphics::WarmUpShaders() {
    if (!Device::Current()) return;
    for (const auto table : {SurfaceShaders(), ScreenShaders()}) {
        for (const ShaderSource& source : table) {
            // Builds both variants ahead, so that no first draw has to wait for a compile.
            for (const bool isTextured : {false, true})
                Device::Current()->ProgramFor(Shader::Find(source.name), isTextured);
        }
    }
}

bool Graphics::Supports(Shader shader) {
    return Device::Current() && Device::Current()->ProgramFor(shader, true).IsBuilt();
}

bool Graphics::Supports(TargetFormat format) {
    return Device::Current() && (format == TargetFormat::Color || Device::Current()->hasFloatTargets);
}

Ref<RenderTexture> Graphics::TemporaryTarget(int width, int height, TargetFormat format, TextureFilter filter) {
    return Device::Current()->TemporaryTarget(width, height, format, filter, 0);
}

void Graphics::Blit(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination, const Material* material) {
    Device& device = *Device::Current();
    // A copy, so the caller's material keeps its own main texture.
    Material pass = material ? *material : Material();
    if (!material) pass.shader = Shader::Find("Screen/Copy");
    pass.mainTexture = source;
    gl::Activate(gl::TargetOf(*destination));
    // The default state neither blends nor tests depth, so the destination is overwritten wherever
    // the quad's shader writes.
    gl::Apply({});
    if (device.Use(pass.shader, device.effectUniforms, pass)) device.DrawScreenQuad();
}
