#pragma once

#include "engine/math/affine.h"
#include "engine/math/tessellation.h"

namespace engine {

/// The geometry of any collider, in the form that the solver can take.
struct ColliderShape {
    static constexpr int kMaxCorners = 8;

    /// Makes it one convex piece, wound either way. Done again, it allocates nothing.
    void SetConvex(std::span<const Vec2> corners);
    /// Makes it the area inside an odd number of the paths, which may be concave and cross each other.
    void Fill(std::span<const Contour> paths);

    float RadiusUnder(const Affine& mapping) const;
    Rect BoundsUnder(const Affine& mapping) const;
    bool ContainsUnder(const Affine& mapping, Vec2 point) const;

    /// Convex and anticlockwise, with at most `kMaxCorners` corners each.
    List<Contour> pieces;
    /// Loops that are solid from their right-hand side. Things slide along them without catching where pieces meet.
    List<Contour> rims;
    /// Above 0 for a circle about the origin.
    float radius = 0;
};

}  // namespace engine
