/*
 * Holds small numeric helpers for converting, comparing, wrapping and easing floats; PingPong and
 * AngleDifference build on Wrap.
 */
#include "engine/math/scalar.h"

#include <algorithm>

#include "engine/math/vector.h"

namespace engine {

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamps as double, because a float cannot hold the greatest int and would round it up out of
    // range.
    return static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

bool NearlyEqual(float a, float b) {
    constexpr float kTolerance = 1e-6f;
    // The tolerance grows with the values, about 0.001 at 1000. The equality test covers two zeros
    // and equal infinities.
    return a == b || std::abs(a - b) < kTolerance * std::max(std::abs(a), std::abs(b));
}

float Wrap(float value, float length) {
    if (length <= 0) return 0;
    const float rest = std::fmod(value, length);
    // fmod keeps the sign of the value: -1 with length 4 leaves -1, which becomes 3.
    const float wrapped = rest < 0 ? rest + length : rest;
    // A tiny negative rest rounds up to the length itself.
    return wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With length 4, a value of 5 gives 4 - |5 - 4| = 3, on the way back.
    return length - std::abs(Wrap(value, 2 * length) - length);
}

float MoveToward(float current, float target, float step) {
    if (std::abs(target - current) <= step) return target;
    return current + Sign(target - current) * step;
}

float Damp(float current, float target, float& velocity, float seconds, float deltaTime, float maxSpeed) {
    // Runs the vector version along x, so both share one formula; the caller keeps velocity
    // between calls.
    Vec3 motion(velocity, 0, 0);
    const Vec3 next = Damp(Vec3(current, 0, 0), Vec3(target, 0, 0), motion, seconds, deltaTime, maxSpeed);
    velocity = motion.x;
    return next.x;
}

float AngleDifference(float from, float to) {
    const float turn = Wrap(to - from, kFullTurn);
    // Takes the short way round: three quarters of a turn forward becomes a quarter back.
    return turn > kHalfTurn ? turn - kFullTurn : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + AngleDifference(from, to) * Clamp01(t);
}

}  // namespace engine
