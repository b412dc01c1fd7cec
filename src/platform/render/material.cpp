/*
 * Finds built-in shaders by name and reads and writes a material's properties by name. A Shader is
 * just a pointer into the shader tables and starts at the first surface shader, so it is never
 * null. The main colour and texture have fields of their own, to which the setters and getters
 * lead their property names.
 */
#include "platform/render/material.h"

#include "platform/base/log.h"
#include "platform/content/reader.h"
#include "platform/render/shaders/shader_source.h"

namespace {

constexpr std::string_view ColorProperty = "_Color";
constexpr std::string_view MainTextureProperty = "_MainTex";

// Surface shaders are searched first, so they win if a name is in both tables. The pointer
// outlives the loop's copy of the table, which must therefore be a view of lasting storage.
const ShaderSource* FindSource(std::string_view name) {
    for (const auto table : {SurfaceShaders(), ScreenShaders()}) {
        for (const ShaderSource& source : table) {
            if (source.name == name) return &source;
        }
    }
    return nullptr;
}

template <class T>
T Lookup(const Material::Properties<T>& properties, std::string_view name, T fallback) {
    const auto found = properties.find(name);
    return found == properties.end() ? fallback : found->second;
}

}  // namespace

Shader::Shader() : source(&SurfaceShaders().front()) {}

Shader Shader::Find(std::string_view name) {
    Shader shader;
    if (const ShaderSource* found = FindSource(name)) {
        shader.source = found;
    } else {
        Log::ErrorOnce("There is no shader named \"{}\".", name);
    }
    return shader;
}

bool Shader::Exists(std::string_view name) { return FindSource(name) != nullptr; }

std::string_view Shader::Name() const { return source->name; }

void Shader::ReadFrom(const Node& node, Reader& reader) {
    // Content with an unknown name fails at its node and leaves the shader as it was, instead of
    // falling back as Find does.
    if (!Exists(node.text)) return reader.Fail(node, "there is no shader named \"" + node.text + "\"");
    *this = Find(node.text);
}

Node Shader::ToNode() const { return Node::Scalar(std::string(Name())); }

Ref<Material> Material::Create(Shader shader) {
    auto material = std::make_shared<Material>();
    material->shader = shader;
    return material;
}

void Material::SetColor(const std::string& property, Color value) {
    (property == ColorProperty ? color : colors[property]) = value;
}

void Material::SetTexture(const std::string& property, Ref<Texture> value) {
    (property == MainTextureProperty ? mainTexture : textures[property]) = std::move(value);
}

float Material::GetFloat(std::string_view property, float fallback) const { return Lookup(floats, property, fallback); }

Color Material::GetColor(std::string_view property, Color fallback) const {
    return property == ColorProperty ? color : Lookup(colors, property, fallback);
}

Ref<Texture> Material::GetTexture(std::string_view property) const {
    // The type is spelled out because it cannot be deduced from a null pointer.
    return property == MainTextureProperty ? mainTexture : Lookup<Ref<Texture>>(textures, property, nullptr);
}
