/*
 * Keeps the OpenGL objects that outlast a single draw and issues the draw calls. A pass picks its
 * target, calls Apply for the fixed state, binds a buffer and describes it with SetAttributes,
 * then calls Use and, if that succeeds, one of the Draw methods, which also count for the
 * statistics. Programs are built on first request and kept, while stream buffers and temporary
 * targets are recycled by BeginFrame.
 */
#include "platform/render/gl/device.h"

namespace gl {
namespace {

/// A temporary target is freed when it has not been asked for in this many frames.
constexpr int PoolPatience = 120;

// Set by the constructor and cleared by the destructor, so it also tells whether there is a window
// to draw in.
Device* current = nullptr;

// The driver can answer with null, which counts as no mention. The word is sought as a plain
// substring.
bool Mentions(GLenum topic, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(topic));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

const void* AsPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr): OpenGL takes offsets this way.
}

}  // namespace

// Sets the whole state each time, so a draw inherits none of it from the one before. A mirrored
// world matrix reverses the winding of its triangles, hence the swapped front face. OpenGL writes
// no depth while the depth test is off, so writesDepth needs testsDepth as well.
void Apply(const DrawState& state) {
    Switch(GL_BLEND, state.blends);
    Switch(GL_DEPTH_TEST, state.testsDepth);
    glDepthMask(state.writesDepth ? GL_TRUE : GL_FALSE);
    Switch(GL_CULL_FACE, state.cull != Cull::None);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    glFrontFace(state.isMirrored ? GL_CCW : GL_CW);
}

void DisableAttributes() {
    for (GLuint attribute = 0; attribute < AttributeCount; ++attribute) glDisableVertexAttribArray(attribute);
}

// The vertex buffer must be bound already, because glVertexAttribPointer records the one bound at
// that moment. A layout with 0 floats is read as four bytes scaled to the range 0 to 1, so 255
// arrives as 1.0.
void SetAttributes(std::size_t stride, std::initializer_list<AttributeLayout> layouts) {
    for (const AttributeLayout& layout : layouts) {
        const bool isColor = layout.floats == 0;
        glEnableVertexAttribArray(layout.attribute);
        glVertexAttribPointer(layout.attribute, isColor ? 4 : layout.floats, isColor ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              isColor ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride), AsPointer(layout.offset));
    }
}

Device::Device()
    : hasFloatTargets(Mentions(GL_EXTENSIONS, "GL_EXT_color_buffer_float")),
      isSoftware(Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe")) {
    current = this;
    const std::vector<Vector3> corners = {{0, 0, 3}, {1, 0, 2}, {1, 1, 1}, {0, 1, 0}};
    screenQuad.Fill(GL_ARRAY_BUFFER, corners, GL_STATIC_DRAW);
    // Colours arrive already multiplied by alpha. Alpha 1 replaces what is behind, while alpha 0
    // leaves it whole and adds the colour, which is how a glow is drawn without changing the blend
    // state.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Device::~Device() {
    // This body runs before the members are destroyed. Abandoning first makes their IsLive false,
    // so their destructors make no OpenGL calls.
    current = nullptr;
    AbandonResources();
}

Device* Device::Current() { return current; }

const Program& Device::ProgramFor(Shader shader, bool isTextured) {
    // A program that failed to build stays in the map too, so its error is logged once per variant
    // and not at each draw.
    return programs.try_emplace({shader.Name(), isTextured}, shader.Source(), isTextured).first->second;
}

bool Device::Use(Shader shader, const Uniforms& uniforms, const Material& material,
                 const Material::Properties<float>* block) {
    const Program& program = ProgramFor(shader, material.mainTexture != nullptr);
    if (program.IsBuilt()) program.Use(uniforms, material, block);
    return program.IsBuilt();
}

void Device::DrawVertices(int first, int count) {
    glDrawArrays(GL_TRIANGLES, first, count);
    ++statistics.drawCalls;
    statistics.triangles += count / 3;
}

void Device::DrawIndices(GLenum mode, int first, int count) {
    // OpenGL wants bytes here: starting at index 6 means an offset of 24.
    glDrawElements(mode, count, GL_UNSIGNED_INT, AsPointer(first * sizeof(std::uint32_t)));
    ++statistics.drawCalls;
    statistics.triangles += count / 3;
}

void Device::DrawScreenQuad() {
    DisableAttributes();
    glBindBuffer(GL_ARRAY_BUFFER, screenQuad.id);
    SetAttributes(sizeof(Vector3), {{PositionAttribute, 3, 0}});
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    ++statistics.drawCalls;
    statistics.triangles += 2;
}

Ref<RenderTexture> Device::TemporaryTarget(int width, int height, TargetFormat format, TextureFilter filter,
                                           int samples) {
    for (PooledTarget& pooled : pool) {
        const RenderTexture& texture = *pooled.texture;
        // A use count of 1 means that just the pool holds the texture. Callers give a target back
        // by dropping their reference, and a reused one still has its old contents.
        if (pooled.texture.use_count() == 1 && texture.targetWidth == width && texture.targetHeight == height &&
            texture.format == format && texture.filter == filter && pooled.samples == samples) {
            pooled.idleFrames = 0;
            return pooled.texture;
        }
    }
    auto texture = std::make_shared<RenderTexture>();
    texture->targetWidth = width;
    texture->targetHeight = height;
    texture->format = format;
    texture->filter = filter;
    // Made now because the sample count counts only at creation: a later TargetOf finds this
    // target by its size.
    TargetOf(*texture, samples);
    pool.push_back({texture, samples});
    return texture;
}

void Device::BeginFrame() {
    statistics = {};
    streamsInUse = 0;
    for (PooledTarget& pooled : pool) ++pooled.idleFrames;
    // A texture that someone still holds lives on after it leaves the pool, but is no longer
    // reused.
    std::erase_if(pool, [](const PooledTarget& pooled) { return pooled.idleFrames > PoolPatience; });
}

}  // namespace gl
