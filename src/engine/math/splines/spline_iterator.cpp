/*
 * Turns distances into progress along a spline. `Advance` moves `phase` and derives `progress`
 * from it, except on a ping-pong, where `Bounce` sets both.
 */
#include "engine/math/splines/spline_iterator.h"

#include "engine/math/splines/spline.h"

namespace engine {

SplineIterator::SplineIterator(const Spline& spline) : spline(spline) {}

void SplineIterator::Advance(float distance) {
    if (distance == 0 || !std::isfinite(distance)) return;
    const double length = Length();
    // On a path without length, a step counts as one whole length in its direction.
    const double step = length > 0 ? distance / length : Sign(distance);

    switch (spline->GetWrap()) {
        case SplineWrap::Once: phase = Clamp(phase + step, 0, 1); break;
        case SplineWrap::Repeat:
        case SplineWrap::Loop:
            phase += step;
            // Exactly 1 is kept, so the end can be shown; 1.25 becomes 0.25 and -0.25 becomes
            // 0.75.
            if (phase < 0 || phase > 1) phase -= std::floor(phase);
            break;
        case SplineWrap::PingPong: return Bounce(step);
    }
    progress = static_cast<float>(phase);
}

void SplineIterator::Bounce(double step) {
    // The whole number that the step crosses: odd is the far end, even the start. From 0.9, a step
    // of 0.2 gives 1, and so does -0.2 from 1.1.
    const double turn = std::floor(step > 0 ? phase + step : phase);
    const bool turned = std::floor(phase + step) != std::floor(phase);
    phase += step;
    phase -= 2 * std::floor(phase / 2);

    const auto next = static_cast<float>(1 - std::abs(phase - 1));
    // Coming back to the same place would look like standing still, so such a step is shown at the end itself.
    progress = turned && next == progress ? static_cast<float>(std::abs(std::fmod(turn, 2))) : next;
}

void SplineIterator::SetProgress(float newProgress) {
    progress = Clamp01(newProgress);
    phase = progress;
}

float SplineIterator::Length() const {
    return spline->Length();
}

Vec3 SplineIterator::Position() const {
    return spline->PositionAt(progress);
}

Vec3 SplineIterator::Tangent() const {
    return spline->TangentAt(progress);
}

Vec3 SplineIterator::Normal() const {
    return spline->NormalAt(progress);
}

}  // namespace engine
