/*
 * Pairs vertex and fragment texts in GLSL with the state they are drawn in, and supplies values
 * for properties that a material leaves unset. Each text compiles only behind its prelude, whose
 * declarations it uses. The two texts of an entry meet through their `v` variables, and some texts
 * serve several entries, so a change to one has to suit every partner. All of it is constant data,
 * so the returned views and spans never expire.
 */
#include <utility>

#include "platform/render/shaders/shader_source.h"

namespace {

// The locations follow the order of VertexAttribute and must change with it. WorldDirection adds
// 1e-6 so that a zero normal does not divide by zero. In FogAt, with full alpha, no ground
// density, a start of 10 and a half distance of 20, a point 30 away gets 20 / (20 + 20) = 0.5.
constexpr std::string_view CommonVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aWeldedNormal;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aColor;

uniform mat4 uWorld, uViewProjection;
uniform vec3 uEye;
uniform float uTime;
uniform vec4 uUvTransform;  // scale, then offset
uniform vec4 uFogColor;
uniform vec4 uFogShape;     // start, distance from there to half, ground density, 1 / ground height
uniform vec4 _Color;

vec3 WorldPosition() { return (uWorld * vec4(aPosition, 1.0)).xyz; }
vec3 WorldDirection(vec3 direction) { return normalize(mat3(uWorld) * direction + 1e-6); }
vec4 Project(vec3 world) { return uViewProjection * vec4(world, 1.0); }
vec2 Uv() { return aUv * uUvTransform.xy + uUvTransform.zw; }

float FogAt(vec3 world) {
    float depth = max(distance(world, uEye) - uFogShape.x, 0.0);
    depth *= 1.0 + uFogShape.z * clamp(1.0 - world.y * uFogShape.w, 0.0, 1.0);
    return uFogColor.a * depth / (depth + uFogShape.y);
}
)";

// TEXTURED must be defined ahead of this text. Without it _MainTex does not exist, so programs
// sample through MainTexel. Band climbs over a width of 0.04: for a threshold of 0.12 it is 0 at
// 0.10, 0.5 at 0.12 and 1 at 0.14.
constexpr std::string_view CommonFragment = R"(
precision highp float;
out vec4 oColor;
#ifdef TEXTURED
uniform sampler2D _MainTex;
#define MainTexel(uv) texture(_MainTex, uv)
#else
#define MainTexel(uv) vec4(1.0)
#endif

// A step with an edge just soft enough not to crawl.
float Band(float threshold, float value) { return clamp((value - threshold) * 25.0 + 0.5, 0.0, 1.0); }
)";

// Also feeds RimFragment. Vertex alpha is left out of the colour, since OutlineVertex takes it as
// a factor of the line's width.
constexpr std::string_view ToonVertex = R"(
out vec3 vNormal, vToEye;
out vec2 vUv;
out vec4 vColor;  // alpha is the fog
void main() {
    vec3 world = WorldPosition();
    vNormal = WorldDirection(aNormal);
    vToEye = normalize(uEye - world);
    vUv = Uv();
    vColor = vec4(aColor.rgb * _Color.rgb, FogAt(world));
    gl_Position = Project(world);
}
)";

// A texel that is not opaque shines by itself.
constexpr std::string_view ToonFragment = R"(
in vec3 vNormal, vToEye;
in vec2 vUv;
in vec4 vColor;
uniform vec3 uToKey, uKeyColor, uShadeColor, uToFill, uFillColor;
uniform vec4 uRimColor, uFogColor;
void main() {
    vec4 texel = MainTexel(vUv);
    vec3 base = texel.rgb * vColor.rgb;
    vec3 normal = normalize(vNormal);
    float key = dot(normal, uToKey);
    vec3 light = mix(uShadeColor, uKeyColor, Band(0.12, key)) * (1.0 + 0.07 * normal.y + 0.06 * Band(0.8, key));
    light += uFillColor * Band(0.15, dot(normal, uToFill));
    float rim = Band(0.66, 1.0 - dot(normal, vToEye)) * Band(-0.1, 0.6 * normal.y - dot(normal.xz, uToKey.xz));
    vec3 lit = base * light + uRimColor.rgb * (uRimColor.a * rim) * (0.45 + base);
    oColor = vec4(mix(mix(base, lit, texel.a), uFogColor.rgb, vColor.a), 1.0);
}
)";

// The width grows with distance, so the line keeps its thickness on screen. The second push, away
// from the eye, sinks the shell behind the surface so that it shows past the silhouette. Split
// vertices have to share aWeldedNormal, or the shell would tear open at hard edges.
constexpr std::string_view OutlineVertex = R"(
uniform float _Outline, uHeightAtUnitDistance;
uniform vec4 _OutlineColor;
flat out vec4 vColor;
void main() {
    vec3 world = WorldPosition();
    float width = _Outline * aColor.a * uHeightAtUnitDistance * distance(world, uEye);
    vColor = vec4(mix(_OutlineColor.rgb, uFogColor.rgb, FogAt(world)), 1.0);
    gl_Position = Project(world + WorldDirection(aWeldedNormal) * width + normalize(world - uEye) * width);
}
)";

// Slides each vertex along the light to a floor at height 0: with uToKey (0.6, 0.8, 0), a point 2
// high moves by -1.5 in x. lowestSun bounds the divisor, so a low light cannot stretch shadows
// without end; aboveFloor keeps them from flickering against the floor.
constexpr std::string_view ShadowVertex = R"(
uniform vec3 uToKey;
uniform vec4 uShadowColor;
flat out vec4 vColor;
const float aboveFloor = 0.03;
const float lowestSun = 0.55;
void main() {
    vec3 world = WorldPosition();
    world.xz -= uToKey.xz / max(uToKey.y, lowestSun) * max(world.y, 0.0);
    vColor = vec4(uShadowColor.rgb, 1.0) * uShadowColor.a;
    gl_Position = Project(vec3(world.x, aboveFloor, world.z));
}
)";

constexpr std::string_view FlatFragment = R"(
flat in vec4 vColor;
void main() { oColor = vColor; }
)";

constexpr std::string_view VertexLitVertex = R"(
uniform vec3 uToKey, uKeyColor, uShadeColor;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec3 world = WorldPosition();
    vec3 light = uShadeColor + uKeyColor * max(dot(WorldDirection(aNormal), uToKey), 0.0);
    vColor = vec4(mix(aColor.rgb * _Color.rgb * light, uFogColor.rgb, FogAt(world)), 1.0);
    vUv = Uv();
    gl_Position = Project(world);
}
)";

constexpr std::string_view UnlitVertex = R"(
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = vec4(aColor.rgb * _Color.rgb, 1.0);
    vUv = Uv();
    gl_Position = Project(WorldPosition());
}
)";

// The light is baked into the vertices. Alpha 0 marks what shines by itself, and u how far the wind moves a vertex.
constexpr std::string_view SceneryVertex = R"(
uniform vec3 uSceneryTint;
out vec3 vColor;
void main() {
    vec3 world = WorldPosition();
    float phase = uTime * 1.7 + dot(world, vec3(0.35, 0.5, 0.2));
    world += aUv.x * vec3(sin(phase), 0.3 * sin(phase * 1.3 + 1.0), cos(phase * 0.8));
    vec3 color = aColor.rgb * _Color.rgb;
    vColor = mix(color, mix(color * uSceneryTint, uFogColor.rgb, FogAt(world)), aColor.a);
    gl_Position = Project(world);
}
)";

// Takes no texel: SceneryVertex spends aUv on the wind, which leaves no texture coordinates.
constexpr std::string_view SceneryFragment = R"(
in vec3 vColor;
void main() { oColor = vec4(vColor, 1.0); }
)";

// Scenery with a picture of its own, which a material may slide: no wind, and the fog is laid over the texel.
constexpr std::string_view TexturedSceneryVertex = R"(
uniform vec3 uSceneryTint;
out vec4 vColor;  // alpha is the fog
out vec2 vUv;
void main() {
    vec3 world = WorldPosition();
    vec3 color = aColor.rgb * _Color.rgb;
    vColor = vec4(mix(color, color * uSceneryTint, aColor.a), FogAt(world) * aColor.a);
    vUv = Uv();
    gl_Position = Project(world);
}
)";

// Fog comes after the texel, so the picture does not tint it. A vertex alpha of 0 arrives as no
// fog.
constexpr std::string_view TexturedSceneryFragment = R"(
in vec4 vColor;
in vec2 vUv;
uniform vec4 uFogColor;
void main() { oColor = vec4(mix(MainTexel(vUv).rgb * vColor.rgb, uFogColor.rgb, vColor.a), 1.0); }
)";

// _Glow lowers only the alpha of the premultiplied result: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0,
// 0.5) at a glow of 0 and (0.5, 0.25, 0, 0) at 1.
constexpr std::string_view TransparentVertex = R"(
uniform float _Glow;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec4 color = aColor * _Color;
    vColor = vec4(color.rgb, 1.0 - _Glow) * color.a;
    vUv = Uv();
    gl_Position = Project(WorldPosition());
}
)";

// aColor must arrive premultiplied, so _Color.a scales all four channels.
constexpr std::string_view ParticleVertex = R"(
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor * vec4(_Color.rgb, 1.0) * _Color.a;
    vUv = Uv();
    gl_Position = Project(WorldPosition());
}
)";

// Drops the texel's alpha; the vertex texts paired with it set vColor.a to 1.
constexpr std::string_view TintedFragment = R"(
in vec4 vColor;
in vec2 vUv;
void main() { oColor = vec4(MainTexel(vUv).rgb, 1.0) * vColor; }
)";

// Premultiplies the texel, to match vColor, which already is.
constexpr std::string_view TransparentFragment = R"(
in vec4 vColor;
in vec2 vUv;
void main() {
    vec4 texel = MainTexel(vUv);
    oColor = vec4(texel.rgb, 1.0) * texel.a * vColor;
}
)";

// With a _RimPow of 2 the strength is 0.12 face on, 0.52 at an edge of 0.5, and capped at 1 from
// about 0.74. Edge is kept above 0 because pow is undefined for a negative base.
constexpr std::string_view RimFragment = R"(
in vec3 vNormal, vToEye;
uniform vec4 _RimColor;
uniform float _RimPow;
const float cover = 0.45;
void main() {
    float edge = 1.0 - abs(dot(normalize(vNormal), vToEye));
    oColor = vec4(_RimColor.rgb, cover) * _RimColor.a * min(0.12 + 1.6 * pow(max(edge, 1e-4), _RimPow), 1.0);
}
)";

constexpr std::string_view DissolveVertex = R"(
out vec4 vColor;
out vec2 vUv;
out vec3 vLocal;
void main() {
    vColor = aColor * _Color;
    vUv = Uv();
    vLocal = aPosition;
    gl_Position = Project(WorldPosition());
}
)";

// The sines sum to at most 3 either way, so before the subtraction `left` lies between 0.02 and
// 0.98: a _SliceAmount of 0 discards nothing and 1 discards everything. A factor above 1/6 would
// break that. The test for _SliceAmount > 0 keeps burning edges off a whole mesh, where `left` can
// already be below edgeWidth.
constexpr std::string_view DissolveFragment = R"(
in vec4 vColor;
in vec2 vUv;
in vec3 vLocal;
uniform float _SliceAmount;
uniform vec4 _EdgeColor;
const float edgeWidth = 0.1;
void main() {
    vec3 waves = sin(vLocal * 5.0 + 2.0 * sin(vLocal.yzx * 7.0));
    float left = 0.5 + (waves.x + waves.y + waves.z) * 0.16 - _SliceAmount;
    if (left < 0.0) discard;
    bool burns = left < edgeWidth && _SliceAmount > 0.0;
    oColor = vec4(burns ? _EdgeColor.rgb : MainTexel(vUv).rgb * vColor.rgb, 1.0);
}
)";

using Blend = ShaderSource::Blend;
using Stencil = ShaderSource::Stencil;

// Portal/Content shows only where the stencil already holds its reference value, so it depends on
// Portal/Opening being drawn first with the same one.
constexpr ShaderSource Shaders[] = {
    {.name = "Toon", .vertex = ToonVertex, .fragment = ToonFragment, .hasOutline = true},
    {.name = "VertexLit", .vertex = VertexLitVertex, .fragment = TintedFragment, .hasOutline = true},
    {"Unlit", UnlitVertex, TintedFragment},
    {"Scenery", SceneryVertex, SceneryFragment},
    {"Scenery/Textured", TexturedSceneryVertex, TexturedSceneryFragment},
    {"Transparent", TransparentVertex, TransparentFragment, Blend::Transparent, true},
    {"Particle", ParticleVertex, TransparentFragment, Blend::Transparent, true},
    {"Custom/RimEx", ToonVertex, RimFragment, Blend::Transparent},
    {"Dissolve", DissolveVertex, DissolveFragment, Blend::Opaque, true},
    {.name = "Portal/Opening", .vertex = UnlitVertex, .fragment = TintedFragment, .stencil = Stencil::Write},
    {.name = "Portal/Content", .vertex = UnlitVertex, .fragment = TintedFragment, .stencil = Stencil::Equal},
    {"Pass/Outline", OutlineVertex, FlatFragment},
    {"Pass/Shadow", ShadowVertex, FlatFragment, Blend::Transparent},
};

// Zero would not do for a property such as _RimPow, which would then light the whole surface
// evenly at full strength.
constexpr std::pair<std::string_view, Vector4> Defaults[] = {
    {"_Outline", Vector4(0.003f)},        {"_OutlineColor", {0.07f, 0.05f, 0.09f, 1}},
    {"_RimColor", {0.5f, 0.5f, 0.5f, 1}}, {"_RimPow", Vector4(2)},
    {"_EdgeColor", Vector4(1)},           {"_StencilReferenceID", Vector4(1)},
};

}  // namespace

std::string_view VertexPrelude() { return CommonVertex; }
std::string_view FragmentPrelude() { return CommonFragment; }
std::span<const ShaderSource> SurfaceShaders() { return Shaders; }

Vector4 DefaultPropertyValue(std::string_view property) {
    for (const auto& [name, value] : Defaults) {
        if (name == property) return value;
    }
    // Names without an entry, misspelt ones included, give 0 in silence. That leaves _Glow off and
    // a dissolving mesh whole.
    return Vector4(0);
}
