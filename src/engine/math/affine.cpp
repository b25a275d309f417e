/*
 * Builds, inverts and converts mappings of the plane held as two axes and an origin.
 */
#include "engine/math/affine.h"

#include <glm/common.hpp>

namespace engine {

Affine Affine::Compose(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = Direction(degrees);
    return {right * scale.x, Perpendicular(right) * scale.y, position};
}

Rect Affine::MapRect(const Rect& rect) const {
    // The absolute values keep the size positive when an axis points backwards: 4 by 2 turned by
    // 90 degrees gives (0, 4) + (2, 0).
    return Rect::FromCenter(MapPoint(rect.Center()), glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height));
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return Scaling({0, 0});
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Needs the inverse axes set above; it makes the old origin map back to zero.
    inverse.origin = -inverse.MapVector(origin);
    return inverse;
}

Mat4 Affine::ToMatrix() const {
    return {Vec4(xAxis, 0, 0), Vec4(yAxis, 0, 0), Vec4(0, 0, 1, 0), Vec4(origin, 0, 1)};
}

}  // namespace engine
