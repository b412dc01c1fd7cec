/// Vectors and rotations. The world is left-handed: x right, y up, the camera looks along +z.
/// GLM's arithmetic, dot and cross are safe in fight code; for anything with an angle use the functions here.
#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/math/math.h"

/// Default construction gives zero vectors and the identity. Quaternion's constructor takes (w, x, y, z).
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Math {

inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};

inline float Length(Vector2 v) { return glm::length(v); }
inline float Length(Vector3 v) { return glm::length(v); }
inline float Distance(Vector2 a, Vector2 b) { return Length(a - b); }
inline float Distance(Vector3 a, Vector3 b) { return Length(a - b); }
/// Zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);
/// The factor is clamped to 0..1.
inline Vector2 Lerp(Vector2 from, Vector2 to, float factor) { return from + (to - from) * Clamp01(factor); }
inline Vector3 Lerp(Vector3 from, Vector3 to, float factor) { return from + (to - from) * Clamp01(factor); }
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
/// Degrees between two directions, 0..180.
float Angle(Vector3 a, Vector3 b);

/// Degrees about z, then x, then y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
/// The inverse of Euler, each angle within 0..360.
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns +z onto `forward`, keeping +y as near to `up` as it can.
Quaternion LookRotation(Vector3 forward, Vector3 up = Up);
/// The shortest turn from one direction to another.
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// Both take the shorter way and clamp the factor; an exact half turn goes the way that `to` is written.
Quaternion Slerp(Quaternion from, Quaternion to, float factor);
Quaternion Lerp(Quaternion from, Quaternion to, float factor);
/// Degrees between two rotations, 0..180.
float Angle(Quaternion a, Quaternion b);

/// Scales, then rotates, then translates.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace Math
