#pragma once

#include "engine/math/splines/spline.h"

namespace engine {

/// A spline that passes smoothly through its points with no need of handles: a uniform Catmull-Rom curve.
class UniformSpline final : public Spline {
public:
    static void Describe(Type<UniformSpline>& type);

    const List<Vec3>& Points() const { return points; }
    void SetPoints(List<Vec3> newPoints);

private:
    std::vector<SplinePath::Knot> Knots() const override;

    List<Vec3> points;
};

}  // namespace engine
