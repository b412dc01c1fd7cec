/// How a surface is drawn: a named shader and the values of its properties. docs/rendering.md lists both.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/texture.h"

class Node;
class Reader;
struct ShaderSource;

/// One of the built-in shaders, such as "Toon", "VertexLit" or "Custom/RimEx". Content writes its name.
class Shader {
public:
    /// "Toon".
    Shader();
    /// An unknown name is logged once and gives "Toon".
    static Shader Find(std::string_view name);
    static bool Exists(std::string_view name);

    std::string_view Name() const;
    const ShaderSource& Source() const { return *source; }
    bool operator==(const Shader&) const = default;

    void ReadFrom(const Node& node, Reader& reader);
    Node ToNode() const;

private:
    const ShaderSource* source;
};

/// The asset type "Material". A property that is not set has the shader's default; one that the shader lacks is kept
/// and ignored.
class Material : public Asset {
public:
    template <class T>
    using Properties = std::map<std::string, T, std::less<>>;

    Shader shader;
    /// "_Color".
    Color color = Color::White();
    /// "_MainTex"; none draws as white.
    Ref<Texture> mainTexture;
    Vector2 mainTextureOffset{0};
    Vector2 mainTextureScale{1};
    Properties<float> floats;
    Properties<Color> colors;
    Properties<Vector4> vectors;
    Properties<Ref<Texture>> textures;
    KORDO_FIELDS(shader, color, mainTexture, mainTextureOffset, mainTextureScale, floats, colors, vectors, textures)
    Properties<Matrix4> matrices;

    static Ref<Material> Create(Shader shader);

    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    void SetVector(const std::string& property, Vector4 value) { vectors[property] = value; }
    void SetMatrix(const std::string& property, const Matrix4& value) { matrices[property] = value; }
    void SetColor(const std::string& property, Color value);
    void SetTexture(const std::string& property, Ref<Texture> value);

    float GetFloat(std::string_view property, float fallback = 0) const;
    Color GetColor(std::string_view property, Color fallback = Color::White()) const;
    Ref<Texture> GetTexture(std::string_view property) const;
};
