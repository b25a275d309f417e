#pragma once

#include "engine/render/vector/artwork.h"

namespace engine {

class SvgElement;

/// A `<linearGradient>` or `<radialGradient>`.
struct SvgGradient {
    static bool IsOne(const SvgElement& element);

    /// Percentages in user space are of `viewSize`.
    static SvgGradient Read(SvgElement& element, Vec2 viewSize);

    Paint paint;
    bool spansShape = true;  ///< Its coordinates run from 0 to 1 across the shape that it paints.
};

}  // namespace engine
