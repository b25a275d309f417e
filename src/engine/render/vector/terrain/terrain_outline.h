#pragma once

#include <optional>

#include "engine/render/vector/polyline.h"

namespace engine {

struct Data;
class Reader;

/// A corner of the ground, written `[x, y]` or `[x, y, rounding]`.
struct TerrainPoint {
    void Read(const Data& data, Reader& reader);

    Vec2 position;
    std::optional<float> rounding;  ///< How far along its edges the corner is rounded, if not the terrain's usual.
};

/// A stretch of the outline that faces up.
struct Ledge {
    float Left() const { return points.front().x; }
    float Right() const { return points.back().x; }

    /// Past the ends, the height of the nearer one.
    float HeightAt(float x) const;

    List<Vec2> points;  ///< From left to right.
};

/// The border of a piece of ground, with its corners rounded.
class TerrainOutline {
public:
    /// The points may run either way round.
    TerrainOutline(const List<TerrainPoint>& corners, float usualRounding);

    /// Counter-clockwise, and without points if the corners enclose nothing.
    const Polyline& Loop() const { return loop; }

    /// The stretches that are no steeper than `steepest` degrees.
    List<Ledge> Ledges(float steepest) const;

    /// Whether a whole disc lies inside.
    bool Holds(Vec2 center, float radius) const;

private:
    Vec2 PointAt(int index) const { return loop.points[WrapIndex(index, loop.points.Count())]; }

    Polyline loop{.closed = true};
};

}  // namespace engine
