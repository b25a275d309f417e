#pragma once

#include <span>

#include "engine/base/list.h"
#include "engine/math/vector.h"

namespace Ruvek {

/// The Catmull-Rom curve through a rope's points. It passes smoothly through the joint when the two ends coincide.
class RopeSpline {
public:
    /// Fills `samples`, evenly spaced in the curve's parameter from the first point to the last. There must be two
    /// points or more. Each gets `smoothness` samples on a rope 10 units long, and fewer in proportion on a shorter
    /// one.
    void Sample(std::span<const engine::Vec2> points, int smoothness, engine::List<engine::Vec2>& samples);

private:
    engine::Vec2 At(float t) const;

    engine::List<engine::Vec2> controlVectors;  // The points, and one more beyond each end.
};

}  // namespace Ruvek
