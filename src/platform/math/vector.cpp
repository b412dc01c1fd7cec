/*
 * Builds the vector and rotation functions on GLM's arithmetic, with the angles computed by the
 * project's own trigonometry. Vectors too short to normalize become zero, and the rotation
 * builders test for that zero to choose a fallback. Blending first puts both quaternions on the
 * same side, since q and -q are the same rotation.
 */
#include "platform/math/vector.h"

namespace Math {
namespace {

constexpr float ShortestDirection = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = Length(v);
    return length > ShortestDirection ? v / length : Vector(0);
}

Vector3 AnyPerpendicular(Vector3 direction) {
    // Crossing with a nearly parallel axis gives a vector too short to normalize, so a steep
    // direction is crossed with Right instead.
    return Normalized(glm::cross(direction, Abs(direction.y) < 0.9f ? Up : Right));
}

/// The same rotation, written on the side of `reference` so that blending takes the shorter way.
Quaternion Nearest(Quaternion rotation, Quaternion reference) {
    return glm::dot(rotation, reference) < 0 ? -rotation : rotation;
}

}  // namespace

Vector2 Normalized(Vector2 v) { return UnitOrZero(v); }

Vector3 Normalized(Vector3 v) { return UnitOrZero(v); }

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

float Angle(Vector3 a, Vector3 b) { return Atan2(Length(glm::cross(a, b)), glm::dot(a, b)) * RadToDeg; }

Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The third column is where +z ends up, and its horizontal length is the cosine of the pitch.
    // Near 0 that column no longer tells the turn about y.
    const float level = Length(Vector2(axes[2].x, axes[2].z));
    Vector3 radians(Atan2(-axes[2].y, level), 0, 0);
    if (level > 1e-4f) {
        radians.y = Atan2(axes[2].x, axes[2].z);
        radians.z = Atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, the turns about y and z are one and the same.
        radians.y = Atan2(-axes[0].z, axes[0].x);
    }
    const auto wrapped = [](float angle) {
        const float degrees = Repeat(angle * RadToDeg, 360);
        return degrees > 360 - 1e-3f ? 0 : degrees;
    };
    return {wrapped(radians.x), wrapped(radians.y), wrapped(radians.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    if (degrees == 0 || axis == Vector3(0)) return {1, 0, 0, 0};
    const float half = degrees * DegToRad / 2;
    return {Cos(half), axis * Sin(half)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3(0)) return {1, 0, 0, 0};
    const Vector3 right = Normalized(glm::cross(up, forward));
    // With `forward` along `up` there is no sideways axis to build from, so the shortest turn from
    // +z serves instead.
    if (right == Vector3(0)) return FromToRotation(Forward, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite directions both the cross product and 1 + cosine vanish, leaving no axis to
    // normalize. A half turn about any perpendicular gives the same result.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    return glm::normalize(Quaternion(1 + cosine, glm::cross(from, to)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float factor) {
    // Rounding leaves the two ways round a half turn a hair apart; without this margin it would pick between them.
    constexpr float HalfTurnMargin = 1e-6f;
    constexpr float NearlyParallel = 0.9995f;
    if (glm::dot(from, to) < -HalfTurnMargin) to = -to;
    const float cosine = glm::dot(from, to);
    // For nearly equal rotations both sines below approach 0, and their sum would be too short to
    // normalize well.
    if (cosine > NearlyParallel) return Lerp(from, to, factor);

    factor = Clamp01(factor);
    const float angle = Acos(cosine);
    return glm::normalize(from * Sin((1 - factor) * angle) + to * Sin(factor * angle));
}

Quaternion Lerp(Quaternion from, Quaternion to, float factor) {
    factor = Clamp01(factor);
    return glm::normalize(from * (1 - factor) + Nearest(to, from) * factor);
}

float Angle(Quaternion a, Quaternion b) {
    // The w of this difference is the cosine of half the angle. Its absolute value treats q and -q
    // alike and keeps the result within 180.
    const Quaternion between = glm::conjugate(a) * b;
    return 2 * Atan2(Length(Vector3(between.x, between.y, between.z)), Abs(between.w)) * RadToDeg;
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace Math
