/*
 * Registers a round collider and describes its shape by a radius alone.
 */
#include "engine/physics/circle_collider.h"

#include "engine/content/type.h"

namespace engine {

RUVEK_REGISTER(CircleCollider);

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Base<Collider>().Property("radius", &CircleCollider::Radius, &CircleCollider::SetRadius);
}

void CircleCollider::Trace(ColliderShape& shape) const {
    // A radius of -2 gives the same disc as 2.
    shape.radius = std::abs(radius);
}

}  // namespace engine
