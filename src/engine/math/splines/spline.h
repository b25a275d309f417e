#pragma once

#include <optional>
#include <vector>

#include "engine/math/splines/spline_path.h"
#include "engine/scene/component.h"

namespace engine {

/// What a `SplineIterator` does at the ends.
enum class SplineWrap {
    Once,      ///< It stops there.
    Repeat,    ///< It jumps to the other end.
    PingPong,  ///< It turns round.
    Loop,      ///< The path is closed, and it goes round and round.
};

/// A path that moves with its node. Progress is the fraction of its length, 0..1. Lengths are in the node's own
/// units; positions and directions are in the world.
class Spline : public Component {
public:
    static void Describe(Type<Spline>& type);

    SplineWrap GetWrap() const { return wrap; }
    void SetWrap(SplineWrap newWrap);

    float Length() const { return Path().Length(); }
    Vec3 PositionAt(float progress) const;

    /// A unit vector toward greater progress.
    Vec3 TangentAt(float progress) const;

    /// The tangent turned a quarter anticlockwise: up, on a path that runs to the right.
    Vec3 NormalAt(float progress) const;

    /// Where a walk of `distance` from the start ends, wrapping included.
    Vec3 PositionAfter(float distance) const;

    float NearestProgress(Vec3 point) const;
    Vec3 NearestPosition(Vec3 point) const { return PositionAt(NearestProgress(point)); }
    /// Differs from its last reading when the path's shape in the node's own space has changed since.
    unsigned ShapeVersion() const { return shapeVersion; }

protected:
    bool IsClosed() const { return wrap == SplineWrap::Loop; }
    void Reshape() {
        path.reset();
        ++shapeVersion;
    }

private:
    virtual std::vector<SplinePath::Knot> Knots() const = 0;
    const SplinePath& Path() const;

    SplineWrap wrap = SplineWrap::Once;
    mutable std::optional<SplinePath> path;
    unsigned shapeVersion = 0;
};

}  // namespace engine
