#pragma once

#include "engine/math/tessellation.h"
#include "engine/render/vector/polyline.h"

namespace engine {

/// How a line is given width.
struct Stroke {
    enum class Cap { Butt, Round, Square };
    enum class Join { Miter, Round, Bevel };

    float width = 1;
    Cap cap = Cap::Butt;
    Join join = Join::Miter;
    float miterLimit = 4;  ///< A corner that would reach out more than this many half widths is bevelled.
};

/// The area that a stroke along `line` covers, as contours to be filled by the non-zero rule.
List<Contour> OutlineStroke(const Polyline& line, const Stroke& stroke, float tolerance);

}  // namespace engine
