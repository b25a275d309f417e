/*
 * Derives the handles of a smooth curve from its points alone whenever the path is rebuilt.
 */
#include "engine/math/splines/uniform_spline.h"

#include "engine/content/type.h"

namespace engine {

RUVEK_REGISTER(UniformSpline);

void UniformSpline::Describe(Type<UniformSpline>& type) {
    type.Base<Spline>().Property("points", &UniformSpline::Points, &UniformSpline::SetPoints);
}

void UniformSpline::SetPoints(List<Vec3> newPoints) {
    points = std::move(newPoints);
    Reshape();
}

std::vector<SplinePath::Knot> UniformSpline::Knots() const {
    const int count = points.Count();
    std::vector<SplinePath::Knot> knots;
    knots.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The ends of an open path lack a neighbour, and zero handles keep the wrapped `across`
        // out.
        const bool isEnd = !IsClosed() && (i == 0 || i == count - 1);
        const Vec3 across = points[WrapIndex(i + 1, count)] - points[WrapIndex(i - 1, count)];
        // The tangent is half of `across` and a handle a third of that: neighbours at 0 and 6 give
        // handles of -1 and 1.
        const Vec3 handle = isEnd ? Vec3() : across / 6.f;
        knots.push_back({points[i], -handle, handle});
    }
    return knots;
}

}  // namespace engine
