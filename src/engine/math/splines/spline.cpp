/*
 * Answers world-space queries about a path kept in the node's own space. The path is built from
 * `Knots` at the first query and kept until `Reshape` drops it, while the node's matrix is applied
 * at each query, so moving the node needs no rebuild.
 */
#include "engine/math/splines/spline.h"

#include "engine/content/type.h"
#include "engine/math/splines/spline_iterator.h"

namespace engine {

void Spline::Describe(Type<Spline>& type) {
    type.Property("wrap", &Spline::GetWrap, &Spline::SetWrap);
}

void Spline::SetWrap(SplineWrap newWrap) {
    wrap = newWrap;
    // Going to or from `Loop` adds or removes the closing piece.
    Reshape();
}

Vec3 Spline::PositionAt(float progress) const {
    return GetNode().PointToWorld(Path().At(progress).position);
}

Vec3 Spline::TangentAt(float progress) const {
    return Normalized(MapVector(GetNode().WorldMatrix(), Path().At(progress).tangent));
}

Vec3 Spline::NormalAt(float progress) const {
    return ToVec3(Normalized(Perpendicular(Vec2(TangentAt(progress)))));
}

Vec3 Spline::PositionAfter(float distance) const {
    SplineIterator walk(*this);
    walk.Advance(distance);
    return walk.Position();
}

float Spline::NearestProgress(Vec3 point) const {
    return Path().NearestProgress(point, GetNode().WorldMatrix());
}

const SplinePath& Spline::Path() const {
    if (!path) path.emplace(Knots(), IsClosed());
    return *path;
}

}  // namespace engine
