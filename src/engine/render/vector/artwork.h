#pragma once

#include <optional>

#include "engine/math/affine.h"
#include "engine/math/gradient.h"
#include "engine/render/vector/path.h"
#include "engine/render/vector/stroke.h"

namespace engine {

/// The colours of an area.
struct Paint {
    enum class Kind {
        Linear,  ///< The gradient runs from x = 0 to x = 1.
        Radial,  ///< The gradient runs from `focus` to the unit circle.
    };

    static Paint Solid(Color color) { return {.colors = {{0, color}}}; }

    Kind kind = Kind::Linear;
    Gradient colors;
    Affine placement;  ///< From the space of `kind` to that of the shape's path.
    Vec2 focus;
    float opacity = 1;
};

/// One painted area of an artwork: the inside of a path, or a stroke along it.
struct PaintedShape {
    Path path;
    Paint paint;
    FillRule fillRule = FillRule::NonZero;
    std::optional<Stroke> stroke;
    Affine placement;  ///< From the path's space to the artwork's.
};

/// Shapes from back to front.
struct Artwork {
    List<PaintedShape> shapes;
    Rect frame;  ///< What lies outside is cut off.
};

}  // namespace engine
