/*
 * Turns a projection matrix into six planes and tests boxes against them, one plane at a time.
 */
#include "engine/render/frustum.h"

#include <algorithm>

namespace engine {

Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
        // Inside clip space -w <= x <= w, so both w + x and w - x are non-negative there; likewise
        // for y and z.
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Box& box) const {
    const Vec3 center = box.Center();
    const Vec3 halfSize = box.HalfSize();
    return std::ranges::none_of(planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // Tests the corner farthest along the normal: centre -3, half size 2 and offset 1 give 0,
        // which still touches.
        return Dot(normal, center) + Dot(glm::abs(normal), halfSize) + plane.w < 0;
    });
}

}  // namespace engine
