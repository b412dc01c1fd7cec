/// What drawing keeps for as long as the window's context lives, and the calls that every pass draws with.
#pragma once

#include <deque>
#include <map>
#include <string_view>

#include "platform/render/gl/program.h"
#include "platform/render/graphics.h"

namespace gl {

enum class Cull { None, Back, Front };

/// The state of one draw. The default paints over everything.
struct DrawState {
    bool blends = false;
    bool testsDepth = false;
    bool writesDepth = false;
    Cull cull = Cull::None;
    bool isMirrored = false;
};
void Apply(const DrawState& state);

/// Where one attribute lies in the bound buffer. A colour has `floats` 0.
struct AttributeLayout {
    VertexAttribute attribute;
    int floats;
    std::size_t offset;
};
void DisableAttributes();
void SetAttributes(std::size_t stride, std::initializer_list<AttributeLayout> layouts);

class Device {
public:
    /// Needs a current context.
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// Null while the window is closed.
    static Device* Current();

    const Program& ProgramFor(Shader shader, bool isTextured);
    /// Makes the shader current with the material's properties. False when the shader does not work.
    bool Use(Shader shader, const Uniforms& uniforms, const Material& material,
             const Material::Properties<float>* block = nullptr);

    /// Binds a buffer that holds the items until the end of the frame.
    template <class T>
    const Buffer& Stream(const std::vector<T>& items) {
        if (streamsInUse == streams.size()) streams.emplace_back();
        Buffer& buffer = streams[streamsInUse++];
        buffer.Fill(GL_ARRAY_BUFFER, items, GL_STREAM_DRAW);
        return buffer;
    }

    void DrawVertices(int first, int count);
    void DrawIndices(GLenum mode, int first, int count);
    /// One quad over the whole target.
    void DrawScreenQuad();

    Ref<RenderTexture> TemporaryTarget(int width, int height, TargetFormat format, TextureFilter filter, int samples);
    void BeginFrame();

    /// Those of the camera whose image effects are running.
    Uniforms effectUniforms;
    Graphics::Statistics statistics;
    const bool hasFloatTargets;
    /// True when the processor does the drawing.
    const bool isSoftware;

private:
    struct PooledTarget {
        Ref<RenderTexture> texture;
        int samples = 0;
        int idleFrames = 0;
    };

    std::map<std::pair<std::string_view, bool>, Program> programs;
    std::deque<Buffer> streams;
    std::size_t streamsInUse = 0;
    Buffer screenQuad;
    std::vector<PooledTarget> pool;
};

}  // namespace gl
