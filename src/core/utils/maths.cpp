/*
 * Stateless helpers for angles, screen measure, rounding and remainders.
 */
#include "core/utils/maths.h"

#include "engine/base/log.h"
#include "engine/platform/window.h"

namespace Ruvek::Maths {

float AngleDifference(float sourceAngle, float destAngle) {
    const float difference = destAngle - sourceAngle;
    // From 3 to -3 the difference is -6, which is over half a turn, so the result is the other way
    // round: about 0.283.
    return std::abs(difference) > PI ? -(PI2 - std::abs(difference)) * engine::Sign(difference) : difference;
}

float DeltaAngleRad(float current, float target) {
    const float turn = engine::Wrap(target - current, PI2);
    return turn > PI ? turn - PI2 : turn;
}

float AngleSigned(engine::Vec3 a, engine::Vec3 b, engine::Vec3 axis) {
    return std::atan2(engine::Dot(axis, engine::Cross(a, b)), engine::Dot(a, b)) * RADIANS2DEGREE;
}

float DPI() {
    // Falls as the shorter side grows: 400 pixels give 100, 1600 give 50.
    return 2000 / std::sqrt(static_cast<float>(std::min(engine::Window::Width(), engine::Window::Height())));
}

engine::Vec3 FixIfNaN(engine::Vec3 v) {
    const auto fix = [](float value) { return std::isnan(value) ? 0 : value; };
    return {fix(v.x), fix(v.y), fix(v.z)};
}

float CutDigits(float value, int digits) {
    const float factor = std::pow(10.f, static_cast<float>(digits));
    return engine::Round(value * factor) / factor;
}

int PositiveModulo(int a, int b) {
    if (b == 0) {
        engine::Log::Error("PositiveModulo: the divisor is 0");
        return 0;
    }
    // Adding a multiple of `b` at least as large as `a` lifts a negative `a` to 0 or above: for -7
    // and 3, (-7 + 21) % 3 is 2. The 64-bit product cannot overflow.
    return static_cast<int>((a + std::abs(std::int64_t{a} * b)) % b);
}

}  // namespace Ruvek::Maths
