/*
 * Computes an inner and an outer circle and gives both to the polygon collider as its paths.
 * Changed radii or segment counts take effect at the next UpdateCollider.
 */
#include "visuals/geometry/ring_collider.h"

#include "engine/content/type.h"
#include "engine/physics/polygon_collider.h"

namespace Ruvek {

RUVEK_REGISTER(RingCollider);

void RingCollider::Describe(engine::Type<RingCollider>& type) {
    type.Field("innerSegments", &RingCollider::innerSegments)
        .Field("innerRadius", &RingCollider::innerRadius)
        .Field("outerSegments", &RingCollider::outerSegments)
        .Field("outerRadius", &RingCollider::outerRadius)
        .Operation("UpdateCollider", &RingCollider::UpdateCollider);
}

void RingCollider::UpdateCollider() {
    Get<engine::PolygonCollider>()->SetPaths(
        {GetCirclePath(innerRadius, innerSegments), GetCirclePath(outerRadius, outerSegments)});
}

engine::List<engine::Vec2> RingCollider::GetCirclePath(float radius, int segments) {
    engine::List<engine::Vec2> path;
    // The path does not repeat its first point: 4 segments give 0, 1/4, 1/2 and 3/4 of a turn.
    // With no segments it is empty.
    for (int i = 0; i < segments; ++i) path.push_back(engine::Direction(engine::kFullTurn * i / segments) * radius);
    return path;
}

}  // namespace Ruvek
