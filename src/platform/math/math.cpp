/*
 * Computes trigonometry from short polynomial series in double precision and rounds to float at
 * the end. Sine, cosine and tangent share one series, and both inverse functions go through one
 * arc tangent. The rest are scalar helpers for stepping, wrapping and converting to int.
 */
#include "platform/math/math.h"

// The series below use only the four basic operations on doubles, which every machine rounds alike.

namespace Math {
namespace {

constexpr double HalfTurn = 3.14159265358979323846;
constexpr double QuarterTurn = HalfTurn / 2;

double Sine(double angle) {
    if (!std::isfinite(angle)) return 0;
    // Removes whole turns, which leaves -pi..pi. The next step folds the outer quarters inwards,
    // as sin(pi - a) = sin(a), because the short series is accurate only near zero.
    angle -= 2 * HalfTurn * std::nearbyint(angle / (2 * HalfTurn));
    if (std::fabs(angle) > QuarterTurn) angle = std::copysign(HalfTurn, angle) - angle;

    constexpr double Terms[] = {1.0 / 6227020800, -1.0 / 39916800, 1.0 / 362880, -1.0 / 5040, 1.0 / 120, -1.0 / 6, 1};
    double sum = 0;
    for (const double term : Terms) sum = sum * angle * angle + term;
    return sum * angle;
}

/// For a ratio within 0..1.
double ArcTangent(double ratio) {
    constexpr double TangentOfSixteenthTurn = 0.41421356237309503;
    // Uses atan(r) = pi/4 - atan((1 - r) / (1 + r)) to bring a large ratio down to where the
    // series converges fast; 1 becomes 0.
    if (ratio > TangentOfSixteenthTurn) return HalfTurn / 4 - ArcTangent((1 - ratio) / (1 + ratio));

    constexpr double Terms[] = {1.0 / 21, -1.0 / 19, 1.0 / 17, -1.0 / 15, 1.0 / 13, -1.0 / 11,
                                1.0 / 9,  -1.0 / 7,  1.0 / 5,  -1.0 / 3,  1};
    double sum = 0;
    for (const double term : Terms) sum = sum * ratio * ratio + term;
    return sum * ratio;
}

float Direction(double y, double x) {
    const double rise = std::fabs(y);
    const double run = std::fabs(x);
    if (rise == 0 && run == 0) return 0;
    double angle = rise <= run ? ArcTangent(rise / run) : QuarterTurn - ArcTangent(run / rise);
    if (x < 0) angle = HalfTurn - angle;
    return static_cast<float>(y < 0 ? -angle : angle);
}

}  // namespace

float Sin(float angle) { return static_cast<float>(Sine(angle)); }

float Cos(float angle) { return static_cast<float>(Sine(angle + QuarterTurn)); }

float Tan(float angle) { return static_cast<float>(Sine(angle) / Sine(angle + QuarterTurn)); }

float Atan2(float y, float x) { return Direction(y, x); }

float Acos(float cosine) {
    const double x = Clamp(cosine, -1.0f, 1.0f);
    return Direction(std::sqrt(1 - x * x), x);
}

float Pow(float base, int exponent) {
    float power = 1;
    for (int i = 0; i < std::abs(exponent); ++i) power *= base;
    return exponent < 0 ? 1 / power : power;
}

float MoveTowards(float from, float to, float maxStep) {
    return Abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float Repeat(float value, float length) {
    // Repeat(-90, 360) is -90 - (-1 * 360) = 270. The clamp catches results that rounding puts
    // just outside the range.
    return length == 0 ? 0 : Clamp(value - Floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) { return length - Abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int ToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // As a float the largest int rounds up to 2147483648, which no int holds, so equality must
    // saturate too.
    if (value >= static_cast<float>(Limits::max())) return Limits::max();
    if (value <= static_cast<float>(Limits::min())) return Limits::min();
    return static_cast<int>(value);
}

}  // namespace Math
