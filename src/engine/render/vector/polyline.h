#pragma once

#include <span>

#include "engine/base/list.h"
#include "engine/math/rect.h"

namespace engine {

struct Polyline {
    List<Vec2> points;
    bool closed = false;  ///< The last point joins the first, which is not repeated.
};

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);

/// Drops the points that the line can do without while staying within `tolerance` of where it was.
Polyline Simplified(Polyline line, float tolerance);

/// The upright rectangle around the points; an empty one at the origin if there are none.
Rect BoundsOf(std::span<const Vec2> points);

}  // namespace engine
