#pragma once

namespace engine {
class Collider;
}

namespace Ruvek::Physics2DUtils {

/// Whether the upright boxes around the two colliders overlap or touch, whatever their depths.
bool Overlaps(const engine::Collider& a, const engine::Collider& b);

}  // namespace Ruvek::Physics2DUtils
