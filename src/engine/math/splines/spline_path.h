#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// A chain of cubic Bezier pieces, measured so that equal steps of progress (0..1) cover equal distances.
class SplinePath {
public:
    /// A place that the path passes, with its two handles as offsets from it. A zero handle aims straight
    /// at the neighbour.
    struct Knot {
        Vec3 position;
        Vec3 in;
        Vec3 out;
    };

    struct Place {
        Vec3 position;
        /// A unit vector toward greater progress; zero on a path without length.
        Vec3 tangent;
    };

    SplinePath() = default;

    /// A `closed` path has one more piece, from the last knot back to the first.
    SplinePath(const std::vector<Knot>& knots, bool closed);

    float Length() const { return samples.empty() ? 0 : samples.back().distance; }

    /// `progress` is clamped.
    Place At(float progress) const;

    /// The progress at which the path, once `placement` has moved it, comes nearest to `point`.
    float NearestProgress(Vec3 point, const Mat4& placement = {}) const;

private:
    struct Sample : Place {
        float distance = 0;
    };
    /// A box round the samples of a run of segments, so that a search can pass over runs that lie too far.
    struct Span {
        Vec3 low;
        Vec3 high;
    };

    void AddPiece(const Knot& from, const Knot& to);
    void AddSample(Vec3 position, Vec3 tangent);
    void BoundSpans();

    std::vector<Sample> samples;
    std::vector<Span> spans;
};

}  // namespace engine
