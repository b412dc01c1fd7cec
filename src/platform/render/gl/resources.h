/// Textures, targets and meshes on the graphics device. Each is made when it is first asked for.
#pragma once

#include <GLES3/gl3.h>

#include "platform/render/gpu_slot.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace gl {

/// Assets outlive the window, so an object knows its context: once that is gone, it has nothing to free.
struct Resource : GpuObject {
    Resource();
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;
    bool IsLive() const;

    const int context;
};
/// Call it when the context is about to be deleted.
void AbandonResources();

struct Buffer : Resource {
    Buffer() { glGenBuffers(1, &id); }
    ~Buffer() override;

    /// Binds it and replaces what it holds.
    template <class T>
    void Fill(GLenum binding, const std::vector<T>& items, GLenum usage) {
        glBindBuffer(binding, id);
        glBufferData(binding, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
    }

    GLuint id = 0;
};

struct MeshBuffers : Resource {
    Buffer vertices;
    Buffer indices;
    /// Filled when an outline or a wireframe first needs them.
    std::optional<Buffer> restPose;
    std::optional<Buffer> edges;
};
MeshBuffers& BuffersOf(const Mesh& mesh);
const Buffer& RestPoseOf(const Mesh& mesh);
/// Six indices for each triangle.
const Buffer& EdgesOf(const Mesh& mesh);

/// What a RenderTexture is on the device. Its rows run from the bottom up.
struct Target : Resource {
    ~Target() override;

    int width = 0;
    int height = 0;
    int samples = 0;
    GLuint framebuffer = 0;
    /// Textures, or renderbuffers when there are samples.
    GLuint color = 0;
    GLuint depth = 0;
    /// The window's own framebuffer, which comes with its depth.
    bool isWindow = false;
};
/// `samples` counts only when the target is made.
Target& TargetOf(const RenderTexture& texture, int samples = 0);
/// Gives the target depth and stencil, if it has none yet.
void AddDepth(Target& target);
Ref<RenderTexture> WindowTarget(int width, int height);
/// Makes it the one that is drawn into, all of it.
void Activate(const Target& target);
/// Copies pixels, stretching if the sizes differ; a source with samples needs the same size.
void Copy(const Target& from, const Target& to, GLbitfield buffers = GL_COLOR_BUFFER_BIT);

/// Binds it to the active unit, bringing its pixels up to date.
void Bind(const Texture& texture);

}  // namespace gl
