#pragma once

#include "engine/math/rect.h"

namespace engine {

/// A mapping of the plane: where the two axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine Moving(Vec2 offset) { return {.origin = offset}; }
    static Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}}; }
    static Affine Turning(float degrees) { return Compose({}, degrees, {1, 1}); }

    /// Scales, then turns, then moves.
    static Affine Compose(Vec2 position, float degrees, Vec2 scale);

    /// What `matrix` does to the plane z = 0, seen along z.
    static Affine Flatten(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }

    Vec2 MapPoint(Vec2 point) const { return MapVector(point) + origin; }
    Vec2 MapVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }

    /// The upright rectangle around the mapped one.
    Rect MapRect(const Rect& rect) const;

    /// The factor on areas; negative for a mirror image.
    float Determinant() const { return Cross(xAxis, yAxis); }

    /// A mapping that squashes the plane flat has no inverse, and gives one that sends everything to zero.
    Affine Inverse() const;
    Mat4 ToMatrix() const;

    /// `first` applies first.
    Affine operator*(const Affine& first) const {
        return {MapVector(first.xAxis), MapVector(first.yAxis), MapPoint(first.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace engine
