/*
 * Reads the points of a spline with handles and drops the measured path when the list is replaced.
 */
#include "engine/math/splines/bezier_spline.h"

#include "engine/content/reader.h"
#include "engine/content/type.h"

namespace engine {

RUVEK_REGISTER(BezierSpline);

void BezierSpline::Point::Read(const Data& data, Reader& reader) {
    *this = {};
    if (!data.IsMap()) {
        reader.Read(data, position);
        return;
    }
    data.AllowOnly({"at", "handle", "in", "out"});
    reader.Read(data.Require("at"), position);
    // `in` mirrors "handle" before "in" and "out" are read, so either can replace its own side
    // alone: a "handle" of (1, 0, 0) starts `in` at (-1, 0, 0).
    reader.ReadIfThere(data, "handle", out);
    in = -out;
    reader.ReadIfThere(data, "in", in);
    reader.ReadIfThere(data, "out", out);
}

void BezierSpline::Describe(Type<BezierSpline>& type) {
    type.Base<Spline>().Property("points", &BezierSpline::Points, &BezierSpline::SetPoints);
}

void BezierSpline::SetPoints(List<Point> newPoints) {
    points = std::move(newPoints);
    Reshape();
}

}  // namespace engine
