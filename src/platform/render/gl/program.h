/// A shader, compiled, and the feeding of its uniforms.
#pragma once

#include <string>
#include <vector>

#include "platform/render/gl/resources.h"
#include "platform/render/material.h"
#include "platform/render/shaders/shader_source.h"

namespace gl {

/// The renderer's own uniforms: `world` feeds uWorld, and so on.
struct Uniforms {
    Matrix4 world{1};
    Matrix4 viewProjection{1};
    Matrix4 clipToDirection{1};
    Vector4 eye{0};
    Vector4 time{0};
    Vector4 clipRange{0};
    Vector4 heightAtUnitDistance{0};
    Vector4 uvTransform{1, 1, 0, 0};
    Vector4 fogColor{0};
    Vector4 fogShape{0, 1, 0, 0};
    Vector4 toKey{0};
    Vector4 keyColor{0};
    Vector4 toFill{0};
    Vector4 fillColor{0};
    Vector4 shadeColor{0};
    Vector4 rimColor{0};
    Vector4 shadowColor{0};
    Vector4 sceneryTint{0};
    /// For "_CameraDepthTexture".
    GLuint depthTexture = 0;
};

inline Vector4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }
/// A number property, from the renderer's block if it is there, else from the material or the defaults.
float NumberOf(std::string_view property, const Material& material, const Material::Properties<float>* block);

class Program : public Resource {
public:
    /// A shader that does not build is logged, and then draws nothing.
    Program(const ShaderSource& source, bool isTextured);
    ~Program() override;

    bool IsBuilt() const { return id != 0; }
    void Use(Uniforms uniforms, const Material& material, const Material::Properties<float>* block = nullptr) const;

private:
    struct Slot {
        std::string name;
        GLint location = 0;
        GLenum type = 0;
        /// The member that feeds it, unless the material does.
        Vector4 Uniforms::*vector = nullptr;
        Matrix4 Uniforms::*matrix = nullptr;
    };

    void ListSlots();

    GLuint id = 0;
    std::vector<Slot> slots;
};

}  // namespace gl
