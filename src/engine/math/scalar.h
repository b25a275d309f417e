#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kFullTurn = 360;
inline constexpr float kHalfTurn = 180;

constexpr float ToRadians(float degrees) {
    return degrees * (kPi / kHalfTurn);
}

constexpr float ToDegrees(float radians) {
    return radians * (kHalfTurn / kPi);
}

/// The bounds may be the wrong way round: `low` is tried first.
template <class T>
requires std::is_arithmetic_v<T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    if (value < low) return low;
    return value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// +1 for zero too.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}

/// A blend that goes on past its ends when `t` leaves 0..1.
constexpr float Mix(float from, float to, float t) {
    return from + (to - from) * t;
}

/// A blend that stops at its ends.
constexpr float Lerp(float from, float to, float t) {
    return t >= 1 ? to : Mix(from, to, Clamp01(t));
}

/// How far `value` is on the way, within 0..1; 0 when the ends coincide.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Halves go to the even number.
inline float Round(float value) {
    return std::nearbyint(value);
}

/// Drops the fraction. Values beyond `int` give its limits, and not-a-number gives 0.
int TruncateToInt(float value);

/// Halves go to the even number.
inline int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}

inline int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

inline int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

/// Equal but for rounding: within a millionth of the larger one.
bool NearlyEqual(float a, float b);

/// `value` folded into 0..`length`, the end excluded. Negative values count back from the end.
float Wrap(float value, float length);

/// `index` folded into 0..`count` - 1; 0 when there is nothing to count.
constexpr int WrapIndex(int index, int count) {
    return count > 0 ? (index % count + count) % count : 0;
}

/// Rises from 0 to `length` and falls back, over and over.
float PingPong(float value, float length);

/// Moves by at most `step` and never passes `target`. A negative step moves away.
float MoveToward(float current, float target, float step);

/// Follows `target` like a spring that never overshoots, taking about `seconds` to arrive.
/// The caller keeps `velocity` from one call to the next.
float Damp(float current, float target, float& velocity, float seconds, float deltaTime, float maxSpeed = kInfinity);

// Angles are in degrees, and these all go the shorter way round.

/// The turn that leads from one angle to the other: above -180, up to 180.
float AngleDifference(float from, float to);
float LerpAngle(float from, float to, float t);

}  // namespace engine
