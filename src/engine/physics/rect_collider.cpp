/*
 * Traces a box from its size.
 */
#include "engine/physics/rect_collider.h"

#include "engine/content/type.h"

namespace engine {

RUVEK_REGISTER(RectCollider);

void RectCollider::Describe(Type<RectCollider>& type) {
    type.Base<Collider>().Property("size", &RectCollider::Size, &RectCollider::SetSize);
}

void RectCollider::Trace(ColliderShape& shape) const {
    const Vec2 half = size / 2.f;
    // Size (2, 1) gives (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5): counterclockwise with y up.
    shape.SetConvex(std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)});
}

}  // namespace engine
