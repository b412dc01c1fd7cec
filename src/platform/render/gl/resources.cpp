/*
 * Makes the OpenGL objects behind textures, meshes and render targets when they are first asked
 * for, and keeps each in the `gpu` slot of its owner. Each resource remembers the number of the
 * context it was made in. When the context goes, AbandonResources raises that number: older
 * objects then count as missing, are made again on the next request, and skip their OpenGL
 * deletes. Render textures keep a Target in their slot and other textures a Picture, and Bind
 * chooses between them.
 */
#include "platform/render/gl/resources.h"

namespace gl {
namespace {

int currentContext = 0;

// Remembers the sampling it was made with, so that BindPicture can notice a change.
struct Picture : Resource {
    Picture() { glGenTextures(1, &id); }
    ~Picture() override {
        if (IsLive()) glDeleteTextures(1, &id);
    }

    GLuint id = 0;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
};

template <class T>
T* Find(const GpuSlot& slot) {
    // Unchecked, so a slot must be read as the same type that Make put in it.
    auto* object = static_cast<T*>(slot.object.get());
    return object && object->IsLive() ? object : nullptr;
}

// Destroys what the slot held before, so references to the old object are no longer valid.
template <class T>
T& Make(GpuSlot& slot) {
    slot.object = std::make_unique<T>();
    return static_cast<T&>(*slot.object);
}

// Acts on the texture bound at the moment. Mipmaps matter just for shrinking, so a mipmapped
// texture is magnified with plain linear filtering.
void SetSampling(TextureFilter filter, TextureWrap wrap) {
    const GLint magnify = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

GLenum StorageOf(TargetFormat format) {
    return format == TargetFormat::SingleFloat      ? GL_R32F
           : format == TargetFormat::HalfFloatColor ? GL_RGBA16F
                                                    : GL_RGBA8;
}

/// Leaves the bindings as they were, since a target can be made in the middle of a draw's set-up.
GLuint Attach(const Target& target, GLenum attachment, GLenum storage, TextureFilter filter, TextureWrap wrap) {
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    // The target's framebuffer, size and samples must be set before this.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    GLuint id = 0;
    // A multisampled attachment is a renderbuffer, which shaders can't read. It has to be copied
    // to a target without samples first.
    if (target.samples > 0) {
        glGenRenderbuffers(1, &id);
        glBindRenderbuffer(GL_RENDERBUFFER, id);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.samples, storage, target.width, target.height);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, id);
    } else {
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexStorage2D(GL_TEXTURE_2D, 1, storage, target.width, target.height);
        SetSampling(filter, wrap);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, attachment, GL_TEXTURE_2D, id, 0);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previous));
    return id;
}

void BindPicture(const Texture& texture) {
    const Bitmap& bitmap = texture.Pixels();
    const Texture::Rows rows = texture.TakeChangedRows();
    Picture* picture = Find<Picture>(texture.gpu);
    // New sampling settings lead to a new texture and a full upload.
    if (picture && (picture->filter != texture.filter || picture->wrap != texture.wrap)) picture = nullptr;

    if (picture) {
        glBindTexture(GL_TEXTURE_2D, picture->id);
        // An empty range means unchanged pixels, so the upload and the mipmaps are both skipped.
        if (rows.first >= rows.end) return;
        // Sends whole rows. For rows 4 up to 7 of a bitmap 64 wide, that is 3 rows starting at
        // pixel 256.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, bitmap.width, rows.end - rows.first, GL_RGBA, GL_UNSIGNED_BYTE,
                        &bitmap.pixels[static_cast<std::size_t>(rows.first) * bitmap.width]);
    } else {
        picture = &Make<Picture>(texture.gpu);
        picture->filter = texture.filter;
        picture->wrap = texture.wrap;
        glBindTexture(GL_TEXTURE_2D, picture->id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        SetSampling(texture.filter, texture.wrap);
    }
    // The upload reaches the largest level alone, so the smaller ones are rebuilt from it.
    if (texture.filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

Resource::Resource() : context(currentContext) {}
bool Resource::IsLive() const { return context == currentContext; }
void AbandonResources() { ++currentContext; }

Buffer::~Buffer() {
    if (IsLive()) glDeleteBuffers(1, &id);
}

// Fills the buffers once per context. Later changes to the mesh's lists don't reach them while the
// slot keeps its object.
MeshBuffers& BuffersOf(const Mesh& mesh) {
    if (MeshBuffers* found = Find<MeshBuffers>(mesh.gpu)) return *found;
    auto& buffers = Make<MeshBuffers>(mesh.gpu);
    buffers.vertices.Fill(GL_ARRAY_BUFFER, mesh.vertices, GL_STATIC_DRAW);
    buffers.indices.Fill(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, GL_STATIC_DRAW);
    return buffers;
}

// Posed without any matrices, on first request, so a mesh that never needs it costs no extra
// memory.
const Buffer& RestPoseOf(const Mesh& mesh) {
    std::optional<Buffer>& buffer = BuffersOf(mesh).restPose;
    if (!buffer) {
        std::vector<PosedVertex> posed;
        mesh.Pose({}, posed);
        buffer.emplace().Fill(GL_ARRAY_BUFFER, posed, GL_STATIC_DRAW);
    }
    return *buffer;
}

const Buffer& EdgesOf(const Mesh& mesh) {
    std::optional<Buffer>& buffer = BuffersOf(mesh).edges;
    if (!buffer) {
        std::vector<std::uint32_t> ends;
        for (std::size_t triangle = 0; triangle + 2 < mesh.indices.size(); triangle += 3) {
            // Each triangle gives its three edges as pairs for line drawing: 5, 6, 7 becomes 5 6,
            // 6 7, 7 5. An edge shared by two triangles is listed twice.
            for (const int corner : {0, 1, 1, 2, 2, 0}) ends.push_back(mesh.indices[triangle + corner]);
        }
        buffer.emplace().Fill(GL_ELEMENT_ARRAY_BUFFER, ends, GL_STATIC_DRAW);
    }
    return *buffer;
}

Target::~Target() {
    if (!IsLive() || isWindow) return;
    // The depth may still be 0, a name that OpenGL ignores when deleting.
    const GLuint attachments[] = {color, depth};
    (samples > 0 ? glDeleteRenderbuffers : glDeleteTextures)(2, attachments);
    glDeleteFramebuffers(1, &framebuffer);
}

// Finds the target by size, so `samples` matters just when one is made. After a change of size the
// new target has no depth and undefined contents, and references to the old one are invalid.
Target& TargetOf(const RenderTexture& texture, int samples) {
    const int width = std::max(texture.targetWidth, 1);
    const int height = std::max(texture.targetHeight, 1);
    Target* found = Find<Target>(texture.gpu);
    if (found && found->width == width && found->height == height) return *found;

    auto& target = Make<Target>(texture.gpu);
    target.width = width;
    target.height = height;
    target.samples = samples;
    glGenFramebuffers(1, &target.framebuffer);
    // The storage has a single level, so mipmapped filtering would leave the texture incomplete.
    const TextureFilter filter =
        texture.filter == TextureFilter::Point ? TextureFilter::Point : TextureFilter::Bilinear;
    target.color = Attach(target, GL_COLOR_ATTACHMENT0, StorageOf(texture.format), filter, texture.wrap);
    return target;
}

void AddDepth(Target& target) {
    // Cheap to call before each use. The window's target is left alone, since its buffers come
    // with the context.
    if (target.depth != 0 || target.isWindow) return;
    target.depth =
        Attach(target, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, TextureFilter::Point, TextureWrap::Clamp);
}

// The texture and the target must agree on a size of at least 1 by 1, or TargetOf would replace
// the window with an ordinary target.
Ref<RenderTexture> WindowTarget(int width, int height) {
    auto texture = std::make_shared<RenderTexture>();
    auto& target = Make<Target>(texture->gpu);
    target.width = texture->targetWidth = width;
    target.height = texture->targetHeight = height;
    target.isWindow = true;
    return texture;
}

void Activate(const Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
}

// OpenGL allows linear filtering for colour alone, so copies with depth or stencil need equal
// sizes. The bindings stay changed, so call Activate before drawing again.
void Copy(const Target& from, const Target& to, GLbitfield buffers) {
    const bool stretches = from.width != to.width || from.height != to.height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, to.width, to.height, buffers,
                      stretches ? GL_LINEAR : GL_NEAREST);
}

// Binds to the active texture unit, making or updating the texture first if needed.
void Bind(const Texture& texture) {
    if (const auto* drawn = dynamic_cast<const RenderTexture*>(&texture)) {
        glBindTexture(GL_TEXTURE_2D, TargetOf(*drawn).color);
    } else {
        BindPicture(texture);
    }
}

}  // namespace gl
