#pragma once

#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace engine {

class Spline;

/// A place on a spline that moves by distance and wraps as the spline says. It begins at the start.
/// Positions and directions are in the world. Without a spline, whatever needs one throws.
class SplineIterator {
public:
    SplineIterator() = default;
    explicit SplineIterator(const Spline& spline);

    /// Whether it has a spline.
    explicit operator bool() const { return static_cast<bool>(spline); }

    /// A negative distance goes back. On a ping-pong, a step across the turn always changes the progress.
    void Advance(float distance);

    /// The fraction of the length; exactly 0 or 1 at the ends.
    float Progress() const { return progress; }

    /// Clamps to 0..1, and puts a ping-pong on its way out.
    void SetProgress(float newProgress);

    /// The progress as a length.
    float Offset() const { return progress * Length(); }
    void SetOffset(float offset) { SetProgress(InverseLerp(0, Length(), offset)); }

    float Length() const;
    Vec3 Position() const;

    /// Toward greater progress, whichever way the iterator is going.
    Vec3 Tangent() const;
    Vec3 Normal() const;

private:
    void Bounce(double step);

    Ref<const Spline> spline;
    /// Finer than `progress`, so that small steps on a long path add up. A ping-pong returns between 1 and 2.
    double phase = 0;
    float progress = 0;
};

}  // namespace engine
