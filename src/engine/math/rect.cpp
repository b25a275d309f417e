/*
 * Combines, clips and maps upright rectangles and boxes by working on their least and greatest
 * corners; a point is handled as one without size.
 */
#include "engine/math/rect.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

namespace engine {

Rect Rect::Including(Vec2 point) const {
    return Including(Rect{point.x, point.y, 0, 0});
}

Rect Rect::Including(const Rect& other) const {
    return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 least = glm::max(Min(), other.Min());
    // Keeps the far corner from falling below the near one: 0 to 2 and 5 to 7 give width 0 at 5,
    // not -3.
    return FromCorners(least, glm::max(least, glm::min(Max(), other.Max())));
}

Vec2 Rect::Nearest(Vec2 point) const {
    return glm::clamp(point, Min(), Max());
}

bool Box::Contains(Vec3 point) const {
    return Overlaps({point, point});
}

bool Box::Overlaps(const Box& other) const {
    // Touching counts here, unlike in Rect::Overlaps, and Contains relies on it for points on a
    // face.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Box Box::Including(Vec3 point) const {
    return Including(Box{point, point});
}

Box Box::Including(const Box& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

Vec3 Box::Nearest(Vec3 point) const {
    return glm::clamp(point, min, max);
}

Box Box::Mapped(const Mat4& matrix) const {
    const Vec3 size = Size();
    Vec3 mappedSize;
    // Each column is an axis after mapping; its absolute extent counts even when it points
    // backwards. The matrix's shift enters only through the centre.
    for (int axis = 0; axis < 3; ++axis) mappedSize += glm::abs(Vec3(matrix[axis]) * size[axis]);
    return FromCenter(MapPoint(matrix, Center()), mappedSize);
}

}  // namespace engine
