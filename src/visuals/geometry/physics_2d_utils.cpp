/*
 * Tests the bounds of two colliders for a gap on x or y. A box that ends at x = 2 and one that
 * starts there pass on that axis.
 */
#include "visuals/geometry/physics_2d_utils.h"

#include "engine/physics/collider.h"

namespace Ruvek::Physics2DUtils {

bool Overlaps(const engine::Collider& a, const engine::Collider& b) {
    const engine::Box first = a.Bounds();
    const engine::Box second = b.Bounds();
    return second.max.x >= first.min.x && second.min.x <= first.max.x && second.max.y >= first.min.y &&
           second.min.y <= first.max.y;
}

}  // namespace Ruvek::Physics2DUtils
