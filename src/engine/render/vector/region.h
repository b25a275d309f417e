#pragma once

#include "engine/math/rect.h"
#include "engine/math/tessellation.h"

namespace engine {

/// A value that changes evenly across the plane. Its zeros lie on a line.
struct Ramp {
    Vec2 slope;
    float atOrigin = 0;

    float At(Vec2 point) const { return Dot(slope, point) + atOrigin; }
};

/// An area with a soft edge, which can be cut along lines before it becomes triangles.
class Region {
public:
    struct Corner {
        Vec2 place;
        float coverage = 1;  ///< 1 inside, falling to 0 across the soft edge.
    };

    /// `silhouette` runs counter-clockwise around the area. The soft edge is centred on it.
    static Region Feathered(std::span<const Contour> silhouette, float featherWidth);

    /// The same contours as far as they lie within `rect`; whatever the fill rule, they fill the same there.
    static List<Contour> Cropped(std::span<const Contour> contours, const Rect& rect);

    bool Empty() const { return inside.empty() && rim.empty(); }

    /// Takes away the part where `ramp` is below zero, and returns it.
    Region CutOff(Ramp ramp);

    /// Keeps what lies within `rect`. The cut edges are hard, so that neighbouring crops meet without a seam.
    void Crop(const Rect& rect);

    /// Three corners to a triangle.
    List<Corner> Triangles() const;

private:
    using Polygon = List<Corner>;

    List<Contour> InsideContours() const;

    List<Polygon> inside;  ///< Filled together, by the positive rule.
    List<Polygon> rim;     ///< Each convex, and filled by itself.
};

}  // namespace engine
