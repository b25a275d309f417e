#pragma once

#include "engine/math/splines/spline.h"

namespace engine {

struct Data;
class Reader;

/// A spline that runs straight from point to point, and bends where the points have handles.
class BezierSpline final : public Spline {
public:
    struct Point : SplinePath::Knot {
        /// The forms are in docs/content/curves.md.
        void Read(const Data& data, Reader& reader);
    };

    static void Describe(Type<BezierSpline>& type);

    const List<Point>& Points() const { return points; }
    void SetPoints(List<Point> newPoints);

private:
    std::vector<SplinePath::Knot> Knots() const override { return {points.begin(), points.end()}; }

    List<Point> points;
};

}  // namespace engine
