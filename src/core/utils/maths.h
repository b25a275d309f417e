#pragma once

#include "engine/math/vector.h"

namespace Ruvek::Maths {

inline constexpr float GRAVITY = 0.980665f;
inline constexpr float PI025 = 0.7853982f;
inline constexpr float PI05 = 1.5707964f;
inline constexpr float PI = 3.1415927f;
inline constexpr float PI2 = 6.2831855f;
inline constexpr float DEGREE2RADIANS = 0.017453292f;
inline constexpr float RADIANS2DEGREE = 57.29578f;
inline constexpr float INCH2CM = 2.54f;
inline constexpr float CM2INCH = 0.3937f;

/// The shorter turn, in radians, between two angles that are at most a full turn apart.
float AngleDifference(float sourceAngle, float destAngle);
/// The shorter turn, in radians, between any two angles; half a turn counts as positive.
float DeltaAngleRad(float current, float target);
/// The turn from `a` to `b` about `axis`, in degrees.
float AngleSigned(engine::Vec3 a, engine::Vec3 b, engine::Vec3 axis);
/// A measure of how coarse the screen is.
float DPI();
engine::Vec3 FixIfNaN(engine::Vec3 v);
/// Rounds to that many decimal places, halves to the even digit.
float CutDigits(float value, int digits);
/// Logs an error and gives 0 when `b` is 0.
int PositiveModulo(int a, int b);

}  // namespace Ruvek::Maths
