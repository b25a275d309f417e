/*
 * Turns, blends and follows vectors, and builds and compares rotations, with angles in degrees.
 * Vector `Slerp` and `RotationBetween` both pair `TurningAxis` with the angle between their
 * vectors and hand them to `AboutAxis`, which gives no turn for an axis too short to have a
 * direction.
 */
#include "engine/math/vector.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Vec3 kAxisX{1, 0, 0};
constexpr Vec3 kAxisY{0, 1, 0};
constexpr Vec3 kAxisZ{0, 0, 1};

/// An axis to turn `from` about to reach `to`. Opposite directions turn in the picture's plane if they can.
Vec3 TurningAxis(Vec3 from, Vec3 to) {
    from = Normalized(from);
    // The cross product vanishes for parallel directions; the second candidate, z without its part
    // along `from`, vanishes when `from` runs along z, which leaves y.
    for (const Vec3& axis : {Cross(from, Normalized(to)), kAxisZ - Projected(kAxisZ, from)}) {
        if (Length(axis) > kTinyLength) return axis;
    }
    return kAxisY;
}

float WrapEuler(double radians) {
    // Rounding must not turn a flat 0 into 359.9999.
    constexpr float kNoise = 1e-4f;
    const auto degrees = static_cast<float>(glm::degrees(radians));
    return std::abs(degrees) < kNoise ? 0 : Wrap(degrees, kFullTurn);
}

}  // namespace

Vec2 Direction(float degrees) {
    const float radians = ToRadians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 turn = Direction(degrees);
    // (1, 0) turned by 90 is 0 * (1, 0) + 1 * (0, 1).
    return v * turn.x + Perpendicular(v) * turn.y;
}

float AngleOf(Vec2 v) {
    return ToDegrees(std::atan2(v.y, v.x));
}

float TurnBetween(Vec2 from, Vec2 to) {
    // `Sign` gives +1 for zero, so exactly opposite directions give 180 and not 0.
    return AngleBetween(from, to) * Sign(Cross(from, to));
}

Vec2 Damp(Vec2 current, Vec2 target, Vec2& velocity, float seconds, float deltaTime, float maxSpeed) {
    Vec3 motion = ToVec3(velocity);
    const Vec3 next = Damp(ToVec3(current), ToVec3(target), motion, seconds, deltaTime, maxSpeed);
    velocity = Vec2(motion);
    return Vec2(next);
}

Vec3 Damp(Vec3 current, Vec3 target, Vec3& velocity, float seconds, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;
    constexpr float kShortestTime = 1e-4f;
    seconds = std::max(seconds, kShortestTime);

    // The exact motion of a critically damped spring, so the frame rate does not matter.
    const float frequency = 2 / seconds;
    const float decay = std::exp(-frequency * deltaTime);
    // The spring pulls in proportion to the offset, so capping the offset caps the speed.
    const Vec3 offset = Limited(current - target, maxSpeed * seconds);
    const Vec3 drift = (velocity + offset * frequency) * deltaTime;
    const Vec3 next = current - offset + (offset + drift) * decay;

    // A positive product means that `next` lies beyond the target, so the motion ends there.
    if (Dot(target - current, next - target) > 0) {
        velocity = {};
        return target;
    }
    velocity = (velocity - drift * frequency) * decay;
    return next;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    // A vector without length has no direction to turn from, so it is blended in a straight line.
    if (t >= 1 || Length(from) <= kTinyLength || Length(to) <= kTinyLength) return Lerp(from, to, t);
    const Quat turn = AboutAxis(TurningAxis(from, to), Lerp(0, AngleBetween(from, to), t));
    return turn * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Quat FromEuler(Vec3 degrees) {
    // A vector is turned about z first, then x, then y; `ToEuler` takes the angles apart in the
    // same order.
    return AboutAxis(kAxisY, degrees.y) * AboutAxis(kAxisX, degrees.x) * AboutZ(degrees.z);
}

Vec3 ToEuler(Quat rotation) {
    constexpr double kUpright = 1 - 1e-9;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the sine just past 1, where `asin` gives not-a-number.
    const double sinX = Clamp(-m[2][1], -1, 1);
    const float x = WrapEuler(std::asin(sinX));
    // At a quarter turn about x the other two axes coincide, and y takes the whole turn.
    if (std::abs(sinX) > kUpright) return {x, WrapEuler(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, WrapEuler(std::atan2(m[2][0], m[2][2])), WrapEuler(std::atan2(m[0][1], m[1][1]))};
}

Quat AboutZ(float degrees) {
    const Vec2 half = Direction(degrees / 2);
    return {half.x, 0, 0, half.y};
}

Quat AboutAxis(Vec3 axis, float degrees) {
    return Length(axis) > kTinyLength ? glm::angleAxis(ToRadians(degrees), Normalized(axis)) : Quat();
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    return AboutAxis(TurningAxis(from, to), AngleBetween(from, to));
}

Quat Facing(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(Cross(up, forward));
    // With `up` along `forward` there is no sideways direction, so the direct turn from z decides
    // the roll.
    if (right == Vec3()) return RotationBetween(kAxisZ, forward);
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse only for a unit quaternion.
    return glm::conjugate(rotation);
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute `w` keeps the angle within
    // 0..180.
    return ToDegrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // Flipping `to` when the dot product is negative blends the shorter way round.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat MoveToward(Quat current, Quat target, float degrees) {
    const float angle = AngleBetween(current, target);
    // The test for 0 keeps a negative `degrees` from dividing by zero. Otherwise a negative step
    // stays put, as `Slerp` clamps its fraction.
    return angle == 0 || angle <= degrees ? target : Slerp(current, target, degrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns makes the scale act before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

}  // namespace engine
