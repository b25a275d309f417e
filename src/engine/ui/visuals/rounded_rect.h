#pragma once

#include "engine/render/geometry.h"

namespace engine {

/// A rectangle with round corners and smooth edges, as triangles.
struct RoundedRect {
    void AddTo(Geometry& mesh, float pixelsPerUnit) const;

    Rect rect;
    /// More than half the shorter side gives a pill or a circle.
    float radius = 0;
    /// Above 0, only a band this wide inside the edge is drawn.
    float outline = 0;
    /// The width over which an edge fades; never less than a pixel.
    float softness = 0;
    Color top;
    Color bottom;
};

}  // namespace engine
