#pragma once

#include "engine/math/vector.h"

namespace engine {

/// An upright rectangle; `x` and `y` are its least corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return PointAt({0.5f, 0.5f}); }

    /// (0, 0) is the least corner and (1, 1) the greatest.
    Vec2 PointAt(Vec2 fraction) const { return Min() + Size() * fraction; }

    /// The least edges are inside and the greatest are not, so that neighbours share no point.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    /// Touching is not overlapping.
    bool Overlaps(const Rect& other) const {
        return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
    }

    /// With `margin` added on every side.
    Rect Grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Rect Including(Vec2 point) const;
    Rect Including(const Rect& other) const;

    /// The common part; it has no area if there is none.
    Rect Intersection(const Rect& other) const;
    Vec2 Nearest(Vec2 point) const;

    bool operator==(const Rect&) const = default;
};

/// An upright box in space. Its faces count as inside.
struct Box {
    Vec3 min;
    Vec3 max;

    static Box FromCenter(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }
    /// Flat, at z = 0.
    static Box FromRect(const Rect& rect) { return {ToVec3(rect.Min()), ToVec3(rect.Max())}; }

    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    Vec3 HalfSize() const { return Size() / 2.f; }

    /// As seen along z.
    Rect Flat() const { return Rect::FromCorners(Vec2(min), Vec2(max)); }

    bool Contains(Vec3 point) const;
    bool Overlaps(const Box& other) const;

    /// With `margin` added on every side.
    Box Grown(float margin) const { return {min - margin, max + margin}; }
    Box Including(Vec3 point) const;
    Box Including(const Box& other) const;
    Vec3 Nearest(Vec3 point) const;

    /// The upright box around this one once `matrix` has moved it.
    Box Mapped(const Mat4& matrix) const;

    bool operator==(const Box&) const = default;
};

}  // namespace engine
