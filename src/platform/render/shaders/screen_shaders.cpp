/*
 * Holds the GLSL for the sky and the full-screen image effects, and lists it by name for
 * ScreenShaders. Fog takes several passes: depth is reduced, CalculateFog marches through it,
 * BlurFog smooths the result, and ApplyFog lays it over the scene. Those that read the camera's
 * depth turn it into a share of the far distance with near / (far - depth * (far - near)); for a
 * range of 1 to 100, depth 0 gives 0.01 and depth 1 gives 1.
 */
#include "platform/render/shaders/shader_source.h"

namespace {

// Image effects draw one quad. Its corners' x and y run from 0 to 1, and z counts them clockwise from the top left.
constexpr std::string_view QuadVertex = R"(
out vec2 vUv;
void main() {
    vUv = aPosition.xy;
    gl_Position = vec4(aPosition.xy * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view CopyFragment = R"(
in vec2 vUv;
void main() { oColor = MainTexel(vUv); }
)";

// The three weights sum to 1, so white comes out as exactly _Color and black stays black. The
// source's alpha is dropped.
constexpr std::string_view GrayscaleFragment = R"(
in vec2 vUv;
uniform vec4 _Color;
void main() { oColor = vec4(dot(MainTexel(vUv).rgb, vec3(0.299, 0.587, 0.114)) * _Color.rgb, 1.0); }
)";

// With z equal to w the sky lands on the far plane, at the greatest depth. The ray is left at its
// interpolated length, and the fragment shader normalizes it.
constexpr std::string_view SkyVertex = R"(
uniform mat4 uClipToDirection;
out vec3 vRay;
void main() {
    gl_Position = vec4(aPosition.xy * 2.0 - 1.0, 1.0, 1.0);
    vRay = (uClipToDirection * gl_Position).xyz;
}
)";

constexpr std::string_view SkyFragment = R"(
in vec3 vRay;
uniform vec4 _Horizon, _Middle, _Zenith;
uniform float _ZenithHeight;
void main() {
    float height = 2.0 * normalize(vRay).y / _ZenithHeight;
    oColor = vec4(mix(mix(_Horizon, _Middle, clamp(height, 0.0, 1.0)), _Zenith, clamp(height - 1.0, 0.0, 1.0)).rgb, 1.0);
}
)";

// Each row of _FrustumCorners is the ray through one corner. GLSL indexes a matrix by column,
// hence the transpose. The rows must follow the quad's corner numbers, clockwise from the top
// left, or the haze would be bent across the picture.
constexpr std::string_view SkyboxFogVertex = R"(
uniform mat4 _FrustumCorners;
out vec2 vUv;
out vec3 vRay;
void main() {
    vUv = aPosition.xy;
    vRay = transpose(_FrustumCorners)[int(aPosition.z)].xyz;
    gl_Position = vec4(aPosition.xy * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A haze that lies along the horizon, over the sky and over whatever is far away.
constexpr std::string_view SkyboxFogFragment = R"(
in vec2 vUv;
in vec3 vRay;
uniform highp sampler2D _CameraDepthTexture;
uniform vec2 uClipRange;
uniform vec4 _Color;
uniform float _Falloff;
void main() {
    float depth = texture(_CameraDepthTexture, vUv).r;
    float share = uClipRange.x / (uClipRange.y - depth * (uClipRange.y - uClipRange.x));
    float haze = _Color.a * min(share * 3.0, 1.0) * exp(-abs(normalize(vRay).y) * _Falloff);
    oColor = vec4(mix(MainTexel(vUv).rgb, _Color.rgb, haze), 1.0);
}
)";

// Gives depth as a share of the far distance.
constexpr std::string_view DownscaleDepthFragment = R"(
in vec2 vUv;
uniform highp sampler2D _CameraDepthTexture;
uniform vec2 uClipRange;
void main() {
    float depth = texture(_CameraDepthTexture, vUv).r;
    oColor = vec4(uClipRange.x / (uClipRange.y - depth * (uClipRange.y - uClipRange.x)));
}
)";

// Marches along the view ray. The noise is a canopy, seen along the light, whose gaps let the shafts through.
// Gives the light that the fog adds, and in alpha the share of the scene that it lets pass.
constexpr std::string_view CalculateFogFragment = R"(
in vec2 vUv;
uniform highp sampler2D LowResDepth;
uniform sampler2D NoiseTexture;
uniform mat4 InverseViewMatrix, InverseProjectionMatrix;
uniform float FogDensity, ScatteringCoeff, ExtinctionCoeff, MaxRayDistance, LightIntensity;
uniform vec4 LightColour, ShadowedFogColour, TerrainSize;
uniform vec3 uToKey;
uniform float uTime;
const int steps = 10;
const float clearAir = 34.0;
void main() {
    vec4 far = InverseProjectionMatrix * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    vec3 view = far.xyz / far.w * texture(LowResDepth, vUv).r;
    vec3 direction = mat3(InverseViewMatrix) * normalize(view);
    float stride = max(min(length(view), MaxRayDistance) - clearAir, 0.0) / float(steps);
    float jitter = fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.0671106, 0.0058371))));
    vec3 place = InverseViewMatrix[3].xyz + direction * (clearAir + stride * jitter);
    vec2 slant = uToKey.xz / max(uToKey.y, 0.2);
    vec3 sunlight = sqrt(LightColour.rgb) * LightIntensity;

    vec4 fog = vec4(0.0, 0.0, 0.0, 1.0);
    for (int i = 0; i < steps; ++i, place += direction * stride) {
        vec2 canopy = (place.xz - slant * place.y) / TerrainSize.xz * vec2(1.0, 0.12) + uTime * 0.004;
        float lit = smoothstep(0.52, 0.72, textureLod(NoiseTexture, canopy, 0.0).r);
        float amount = FogDensity * stride * clamp(1.0 - place.y / TerrainSize.y, 0.0, 1.0);
        fog.rgb += fog.a * ScatteringCoeff * amount * mix(ShadowedFogColour.rgb, sunlight, lit) * 0.08;
        fog.a *= exp(-ExtinctionCoeff * amount);
    }
    oColor = fog;
}
)";

// Blurs along BlurDir only, so a blur in both directions takes two passes. A neighbour counts
// fully when its depth differs by no more than BlurDepthFalloff and otherwise not at all, which
// keeps fog from bleeding over outlines. The centre always counts, so total is at least 1.
constexpr std::string_view BlurFogFragment = R"(
in vec2 vUv;
uniform highp sampler2D LowresDepthSampler;
uniform vec4 BlurDir;
uniform float BlurDepthFalloff;
void main() {
    vec2 stride = 1.5 * BlurDir.xy / vec2(textureSize(LowresDepthSampler, 0));
    float depth = texture(LowresDepthSampler, vUv).r;
    vec4 sum = MainTexel(vUv);
    float total = 1.0;
    for (float side = -1.0; side <= 1.0; side += 2.0) {
        vec2 uv = vUv + stride * side;
        float weight = step(abs(texture(LowresDepthSampler, uv).r - depth), BlurDepthFalloff);
        sum += MainTexel(uv) * weight;
        total += weight;
    }
    oColor = sum / total;
}
)";

// At an edge in depth, takes the fog of the nearby half-size texel whose depth fits best.
constexpr std::string_view ApplyFogFragment = R"(
in vec2 vUv;
uniform highp sampler2D _CameraDepthTexture, LowResDepthTexture;
uniform sampler2D FogRendertargetPoint, FogRendertargetLinear;
uniform float DepthThreshold;
uniform vec2 uClipRange;
void main() {
    float depth = uClipRange.x / (uClipRange.y - texture(_CameraDepthTexture, vUv).r * (uClipRange.y - uClipRange.x));
    ivec2 size = textureSize(LowResDepthTexture, 0);
    ivec2 corner = ivec2(vUv * vec2(size) - 0.5);
    ivec2 best = corner;
    float leastError = 2.0;
    float mostError = 0.0;
    for (int i = 0; i < 4; ++i) {
        ivec2 texel = min(corner + ivec2(i & 1, i >> 1), size - 1);
        float error = abs(texelFetch(LowResDepthTexture, texel, 0).r - depth);
        mostError = max(mostError, error);
        if (error < leastError) {
            leastError = error;
            best = texel;
        }
    }
    vec4 fog = mostError < DepthThreshold ? texture(FogRendertargetLinear, vUv) : texelFetch(FogRendertargetPoint, best, 0);
    oColor = vec4(MainTexel(vUv).rgb * fog.a + fog.rgb, 1.0);
}
)";

// Each vertex shader must write every input its fragment shader reads: QuadVertex gives only vUv,
// so the two that need vRay bring their own. The fog passes also share a meaning for alpha, the
// part of the scene let through. A ray that ends within clearAir has a stride of 0 and yields
// black with alpha 1, which ApplyFog turns into the unchanged scene; a scene value of 0.8 under
// fog of 0.1 with alpha 0.5 becomes 0.5.
constexpr ShaderSource Shaders[] = {
    {"Pass/Sky", SkyVertex, SkyFragment},
    {"Screen/Copy", QuadVertex, CopyFragment},
    {"Screen/Grayscale", QuadVertex, GrayscaleFragment},
    {"Screen/SkyboxFog", SkyboxFogVertex, SkyboxFogFragment},
    {"Screen/DownscaleDepth", QuadVertex, DownscaleDepthFragment},
    {"Screen/CalculateFog", QuadVertex, CalculateFogFragment},
    {"Screen/BlurFog", QuadVertex, BlurFogFragment},
    {"Screen/ApplyFog", QuadVertex, ApplyFogFragment},
};

}  // namespace

// The span and the text it leads to are static, so callers may keep them for as long as the
// program runs.
std::span<const ShaderSource> ScreenShaders() { return Shaders; }
