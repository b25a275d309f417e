#include "engine/physics/edge_collider.h"

#include "engine/content/type.h"

namespace engine {

RUVEK_REGISTER(EdgeCollider);

void EdgeCollider::Describe(Type<EdgeCollider>& type) {
    type.Base<Collider>().Property("points", &EdgeCollider::Points, &EdgeCollider::SetPoints);
}

void EdgeCollider::SetPoints(std::span<const Vec2> newPoints) {
    if (std::ranges::equal(points, newPoints)) return;
    points.assign(newPoints.begin(), newPoints.end());
    ShapeChanged();
}

// A loop that runs there and back is solid from both sides.
void EdgeCollider::Trace(ColliderShape& shape) const {
    shape.rims.resize(1);
    Contour& loop = shape.rims.front();
    loop = points;
    for (int i = points.Count() - 2; i > 0; --i) loop.push_back(points[i]);
}

}  // namespace engine
