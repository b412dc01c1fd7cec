/// Scalar maths that gives the same bits on every compiler and machine. Fight code uses nothing else.
#pragma once

#include <cmath>
#include <limits>

namespace Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Angles are in radians.
float Sin(float angle);
float Cos(float angle);
float Tan(float angle);
float Atan2(float y, float x);
/// The argument is clamped to -1..1.
float Acos(float cosine);
/// `base` to a whole power, by multiplication.
float Pow(float base, int exponent);

inline float Sqrt(float value) { return std::sqrt(value); }
inline float Abs(float value) { return std::fabs(value); }
inline float Floor(float value) { return std::floor(value); }
inline float Ceil(float value) { return std::ceil(value); }
/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
/// 1 for zero and above, else -1.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

/// Unlike std::clamp, defined for `low` above `high`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// The factor is clamped to 0..1.
constexpr float Lerp(float from, float to, float factor) { return from + (to - from) * Clamp01(factor); }
/// Where `value` lies between the two, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float MoveTowards(float from, float to, float maxStep);
/// `value` wrapped into 0..length; 0 for a length of 0.
float Repeat(float value, float length);
/// `value` bounced back and forth within 0..length.
float PingPong(float value, float length);
/// The shortest turn between two angles, in degrees within -180..180.
float DeltaAngle(float from, float to);

/// Truncates. Saturates at the ends of the range, and gives 0 for NaN.
int ToInt(float value);
inline int FloorToInt(float value) { return ToInt(Floor(value)); }
inline int CeilToInt(float value) { return ToInt(Ceil(value)); }
inline int RoundToInt(float value) { return ToInt(Round(value)); }

}  // namespace Math
