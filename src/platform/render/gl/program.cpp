/*
 * Compiles shaders and feeds their uniforms. After linking, a program lists the uniforms that are
 * really in use as slots, and matches each by name to a member of Uniforms. Use then walks the
 * slots: a matched one takes the renderer's value, and the others take the material's property of
 * that name or a default. A new renderer uniform thus needs a member and a table row here, or it
 * is treated as a material property.
 */
#include "platform/render/gl/program.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "platform/base/log.h"

namespace gl {
namespace {

// Pointers to members, so that Use can read the value from whichever Uniforms it is given without
// looking up names at each draw.
constexpr std::pair<std::string_view, Matrix4 Uniforms::*> OwnMatrices[] = {
    {"uWorld", &Uniforms::world},
    {"uViewProjection", &Uniforms::viewProjection},
    {"uClipToDirection", &Uniforms::clipToDirection},
};

constexpr std::pair<std::string_view, Vector4 Uniforms::*> OwnVectors[] = {
    {"uEye", &Uniforms::eye},
    {"uTime", &Uniforms::time},
    {"uClipRange", &Uniforms::clipRange},
    {"uHeightAtUnitDistance", &Uniforms::heightAtUnitDistance},
    {"uUvTransform", &Uniforms::uvTransform},
    {"uFogColor", &Uniforms::fogColor},
    {"uFogShape", &Uniforms::fogShape},
    {"uToKey", &Uniforms::toKey},
    {"uKeyColor", &Uniforms::keyColor},
    {"uToFill", &Uniforms::toFill},
    {"uFillColor", &Uniforms::fillColor},
    {"uShadeColor", &Uniforms::shadeColor},
    {"uRimColor", &Uniforms::rimColor},
    {"uShadowColor", &Uniforms::shadowColor},
    {"uSceneryTint", &Uniforms::sceneryTint},
};

using Text = std::array<char, 1024>;

// A stage that does not compile is attached all the same. Linking then fails, and the constructor
// deals with both kinds of failure in one place.
void AttachStage(GLuint program, GLenum stage, const std::string& text, std::string_view shaderName) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        Text report{};
        glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
        Log::Error("The shader \"{}\" does not compile: {}", shaderName, report.data());
    }
    glAttachShader(program, shader);
    // Just marks the shader: OpenGL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

// An explicit vector wins over a colour of the same name, and the shader's default comes last.
Vector4 PropertyOf(const std::string& name, const Material& material) {
    if (const auto found = material.vectors.find(name); found != material.vectors.end()) return found->second;
    const Vector4 fallback = DefaultPropertyValue(name);
    return ToVector(material.GetColor(name, {fallback.r, fallback.g, fallback.b, fallback.a}));
}

void SetVector(GLint location, GLenum type, const Vector4& value) {
    // The value always has four numbers, and the smaller setters read the first one, two or three
    // of them.
    const auto set = type == GL_FLOAT        ? glUniform1fv
                     : type == GL_FLOAT_VEC2 ? glUniform2fv
                     : type == GL_FLOAT_VEC3 ? glUniform3fv
                                             : glUniform4fv;
    set(location, 1, glm::value_ptr(value));
}

Vector4 UvTransformOf(const Material& material) {
    const Vector2 scale = material.mainTextureScale;
    const Vector2 offset = material.mainTextureOffset;
    const bool isUpsideDown = dynamic_cast<const RenderTexture*>(material.mainTexture.get()) != nullptr;
    // Turns the picture over by using 1 - (v * scale + offset) in place of v * scale + offset.
    // With scale 2 and offset 0.25, v = 0 gives 0.75 and not 0.25.
    return isUpsideDown ? Vector4(scale.x, -scale.y, offset.x, 1 - offset.y) : Vector4(scale, offset);
}

}  // namespace

float NumberOf(std::string_view property, const Material& material, const Material::Properties<float>* block) {
    if (block) {
        if (const auto found = block->find(property); found != block->end()) return found->second;
    }
    return material.GetFloat(property, DefaultPropertyValue(property).x);
}

Program::Program(const ShaderSource& source, bool isTextured) : id(glCreateProgram()) {
    // The version must be the very first line of the text, so it goes before the prelude.
    const std::string head = fmt::format("#version 300 es\n{}", isTextured ? "#define TEXTURED\n" : "");
    AttachStage(id, GL_VERTEX_SHADER, fmt::format("{}{}{}", head, VertexPrelude(), source.vertex), source.name);
    AttachStage(id, GL_FRAGMENT_SHADER, fmt::format("{}{}{}", head, FragmentPrelude(), source.fragment), source.name);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) {
        ListSlots();
        return;
    }
    Text report{};
    glGetProgramInfoLog(id, report.size(), nullptr, report.data());
    Log::Error("The shader \"{}\" does not link: {}", source.name, report.data());
    // Leaves id at 0, which IsBuilt reports as not built and which glDeleteProgram ignores in the
    // destructor.
    glDeleteProgram(std::exchange(id, 0));
}

Program::~Program() {
    if (IsLive()) glDeleteProgram(id);
}

// Uniforms that the linker dropped as unused are not reported, so they cost nothing when drawing.
void Program::ListSlots() {
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        Text name{};
        GLint size = 0;
        Slot slot;
        glGetActiveUniform(id, static_cast<GLuint>(i), name.size(), nullptr, &size, &slot.type, name.data());
        slot.name = name.data();
        slot.location = glGetUniformLocation(id, name.data());
        for (const auto& [uniform, member] : OwnMatrices) {
            if (uniform == slot.name) slot.matrix = member;
        }
        for (const auto& [uniform, member] : OwnVectors) {
            if (uniform == slot.name) slot.vector = member;
        }
        slots.push_back(std::move(slot));
    }
}

// Takes the uniforms by value because the UV transform belongs to the material and is written into
// them here. The program must be built.
void Program::Use(Uniforms uniforms, const Material& material, const Material::Properties<float>* block) const {
    uniforms.uvTransform = UvTransformOf(material);
    glUseProgram(id);
    GLint unit = 0;
    for (const Slot& slot : slots) {
        // The renderer's own names come first, so a material can't override them.
        if (slot.vector) {
            SetVector(slot.location, slot.type, uniforms.*slot.vector);
        } else if (slot.matrix) {
            glUniformMatrix4fv(slot.location, 1, GL_FALSE, glm::value_ptr(uniforms.*slot.matrix));
        } else if (slot.type == GL_FLOAT_MAT4) {
            const auto found = material.matrices.find(slot.name);
            const Matrix4 value = found == material.matrices.end() ? Matrix4(1) : found->second;
            glUniformMatrix4fv(slot.location, 1, GL_FALSE, glm::value_ptr(value));
        } else if (slot.type == GL_FLOAT) {
            // The renderer's block is consulted for single numbers alone. Vectors, matrices and
            // textures come from the material.
            glUniform1f(slot.location, NumberOf(slot.name, material, block));
        } else if (slot.type == GL_SAMPLER_2D) {
            // The unit must be active before Bind, which may also create or upload the texture on
            // it. Units are handed out from 0 in slot order.
            glActiveTexture(GL_TEXTURE0 + unit);
            glUniform1i(slot.location, unit++);
            if (const Ref<Texture> texture = material.GetTexture(slot.name)) {
                Bind(*texture);
            } else {
                // Binding 0 removes whatever an earlier draw left on this unit. The depth texture
                // is used when the material has no texture of that name.
                glBindTexture(GL_TEXTURE_2D, slot.name == "_CameraDepthTexture" ? uniforms.depthTexture : 0);
            }
        } else {
            SetVector(slot.location, slot.type, PropertyOf(slot.name, material));
        }
    }
}

}  // namespace gl
