/*
 * Keeps a list of paths and fills the collider's shape from it on request.
 */
#include "engine/physics/polygon_collider.h"

#include "engine/content/type.h"

namespace engine {

RUVEK_REGISTER(PolygonCollider);

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
    type.Base<Collider>().Property("paths", &PolygonCollider::Paths, &PolygonCollider::SetPaths);
}

void PolygonCollider::SetPath(int index, std::span<const Vec2> points) {
    // The index must not be negative.
    if (index >= paths.Count()) paths.resize(index + 1);
    // Writing equal points again returns before the shape is reported as changed.
    if (std::ranges::equal(paths[index], points)) return;
    paths[index].assign(points.begin(), points.end());
    ShapeChanged();
}

void PolygonCollider::Trace(ColliderShape& shape) const {
    shape.Fill(paths);
}

}  // namespace engine
