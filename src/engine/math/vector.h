#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/scalar.h"

namespace engine {

// Vectors start as zero, rotations and matrices as the identity. Angles are in degrees, anticlockwise about z.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// A vector shorter than this has no direction.
inline constexpr float kTinyLength = 1e-5f;

/// Any of `Vec2`, `Vec3` and `Vec4`.
template <glm::length_t N>
using Vec = glm::vec<N, float>;

inline Vec3 ToVec3(Vec2 v, float z = 0) {
    return {v, z};
}

template <glm::length_t N>
float Dot(Vec<N> a, Vec<N> b) {
    return glm::dot(a, b);
}

template <glm::length_t N>
float LengthSquared(Vec<N> v) {
    return Dot(v, v);
}

template <glm::length_t N>
float Length(Vec<N> v) {
    return std::sqrt(LengthSquared(v));
}

template <glm::length_t N>
float Distance(Vec<N> a, Vec<N> b) {
    return Length(b - a);
}

/// Closer together than `kTinyLength`.
template <glm::length_t N>
bool NearlyEqual(Vec<N> a, Vec<N> b) {
    return LengthSquared(b - a) < kTinyLength * kTinyLength;
}

/// Zero for a vector without a direction.
template <glm::length_t N>
Vec<N> Normalized(Vec<N> v) {
    const float length = Length(v);
    return length > kTinyLength ? v / length : Vec<N>(0);
}

/// Shortened to `maxLength` if it is longer.
template <glm::length_t N>
Vec<N> Limited(Vec<N> v, float maxLength) {
    return LengthSquared(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

/// A blend that goes on past its ends when `t` leaves 0..1.
template <glm::length_t N>
Vec<N> Mix(Vec<N> from, Vec<N> to, float t) {
    return from + (to - from) * t;
}

/// A blend that stops at its ends.
template <glm::length_t N>
Vec<N> Lerp(Vec<N> from, Vec<N> to, float t) {
    return t >= 1 ? to : Mix(from, to, Clamp01(t));
}

/// Moves by at most `step` and never passes `target`.
template <glm::length_t N>
Vec<N> MoveToward(Vec<N> current, Vec<N> target, float step) {
    const float distance = Distance(current, target);
    if (distance == 0 || distance <= step) return target;
    return current + (target - current) / distance * step;
}

/// The part of `v` that lies along `axis`, which may have any length.
template <glm::length_t N>
Vec<N> Projected(Vec<N> v, Vec<N> axis) {
    const Vec<N> direction = Normalized(axis);
    return direction * Dot(v, direction);
}

/// From 0 to 180; 0 if either has no direction.
template <glm::length_t N>
float AngleBetween(Vec<N> a, Vec<N> b) {
    if (Length(a) <= kTinyLength || Length(b) <= kTinyLength) return 0;
    a = Normalized(a);
    b = Normalized(b);
    // Unlike the arc cosine, this stays precise for nearly parallel vectors.
    return ToDegrees(2 * std::atan2(Length(a - b), Length(a + b)));
}

/// Positive when `b` lies anticlockwise of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

/// Turned a quarter anticlockwise.
inline Vec2 Perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

/// The unit vector at an angle from +x.
Vec2 Direction(float degrees);
Vec2 Rotated(Vec2 v, float degrees);

/// The angle from +x, within -180..180.
float AngleOf(Vec2 v);

/// The turn that leads from one direction to the other, within -180..180.
float TurnBetween(Vec2 from, Vec2 to);

/// Follows `target` like a spring that never overshoots, taking about `seconds` to arrive.
/// The caller keeps `velocity` from one call to the next.
Vec2 Damp(Vec2 current, Vec2 target, Vec2& velocity, float seconds, float deltaTime, float maxSpeed = kInfinity);
Vec3 Damp(Vec3 current, Vec3 target, Vec3& velocity, float seconds, float deltaTime, float maxSpeed = kInfinity);

/// Blends the direction along an arc and the length in a straight line. `t` is clamped.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// The turns are made about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// The reverse of `FromEuler`; each angle is within 0..360.
Vec3 ToEuler(Quat rotation);

/// A turn in the picture's plane.
Quat AboutZ(float degrees);
Quat AboutAxis(Vec3 axis, float degrees);

/// The shortest turn that takes one direction to the other.
Quat RotationBetween(Vec3 from, Vec3 to);

/// Points +z along `forward`, with +y as near to `up` as it can be.
Quat Facing(Vec3 forward, Vec3 up = {0, 1, 0});

Quat Inverse(Quat rotation);

/// From 0 to 180.
float AngleBetween(Quat a, Quat b);

// These go the shorter way round, and clamp `t`. `Slerp` turns at an even pace.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat MoveToward(Quat current, Quat target, float degrees);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 MapPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

/// Leaves out the translation.
inline Vec3 MapVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

}  // namespace engine
