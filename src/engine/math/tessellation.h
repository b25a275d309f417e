#pragma once

#include <span>

#include "engine/base/list.h"
#include "engine/math/vector.h"

namespace engine {

/// A closed loop of points; the last one joins the first.
using Contour = List<Vec2>;

/// Which places count as inside, going by how often the contours wind around them counter-clockwise.
enum class FillRule { NonZero, EvenOdd, Positive, TwiceOrMore };

struct Triangulation {
    List<Vec2> points;
    List<int> indices;  ///< Three to a triangle, counter-clockwise.
};

/// Fills contours that may be concave, nested and self-crossing. Points that are not finite are left out.
/// Triangles can be very thin, or flat where three points are in line.
Triangulation Triangulate(std::span<const Contour> contours, FillRule rule);

/// Turns the diagonals of pairs of triangles until no triangle is much thinner than it need be, covering the same
/// area with the same points. A rasteriser pays for every edge it walks, and a sweep leaves long slivers.
void Fatten(Triangulation& triangulation);

/// The border of the same area as loops that do not cross: counter-clockwise around it, clockwise around its holes.
List<Contour> Silhouette(std::span<const Contour> contours, FillRule rule);

/// Positive for a counter-clockwise loop.
float SignedArea(std::span<const Vec2> contour);

}  // namespace engine
