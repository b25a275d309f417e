/*
 * Builds the outline of a widened line. OutlineStroke first simplifies the line, then sends an
 * EdgeTracer along it and back again, so that one routine for the right-hand side yields both
 * edges. Turn adds the points for a corner, AddCap those for an end, and Take hands over the
 * contour gathered so far. Open lines give one contour; closed ones with more than one point left
 * give two.
 */
#include "engine/render/vector/stroke.h"

#include <utility>

namespace engine {
namespace {

constexpr float kFinestArcStep = 2;
constexpr float kCoarsestArcStep = 60;

/// Walks along a line and traces the stroke's right-hand edge; the way back gives the other one.
class EdgeTracer {
public:
    // A chord of angle a strays radius * (1 - cos(a / 2)) from its arc, and the step solves that
    // for `tolerance`. Radius 10 and tolerance 0.1 give about 16.2 degrees.
    EdgeTracer(const Stroke& stroke, float tolerance)
        : stroke(stroke),
          radius(stroke.width / 2),
          arcStep(Clamp(2 * ToDegrees(std::acos(Clamp01(1 - tolerance / radius))), kFinestArcStep, kCoarsestArcStep)) {}

    void TraceLoop(const List<Vec2>& points) {
        const int count = points.Count();
        for (int i = 0; i < count; ++i) Turn(points[WrapIndex(i - 1, count)], points[i], points[(i + 1) % count]);
    }

    void TraceToCap(const List<Vec2>& points) {
        for (int i = 1; i + 1 < points.Count(); ++i) Turn(points[i - 1], points[i], points[i + 1]);

        AddCap(points.back(), points.back() - points[points.Count() - 2]);
    }

    void AddCap(Vec2 end, Vec2 heading) {
        const Vec2 side = RightOf(heading);
        if (stroke.cap == Stroke::Cap::Round) return AddArc(end, side, kHalfTurn);
        if (stroke.cap == Stroke::Cap::Square) end += Perpendicular(side);
        edge.insert(edge.end(), {end + side, end - side});
    }

    Contour Take() { return std::exchange(edge, {}); }

private:
    Vec2 RightOf(Vec2 heading) const { return -Perpendicular(heading) * (radius / Length(heading)); }

    void AddArc(Vec2 center, Vec2 from, float degrees) {
        const int steps = std::max(1, CeilToInt(degrees / arcStep));
        for (int step = 0; step <= steps; ++step) edge.push_back(center + Rotated(from, degrees * step / steps));
    }

    void Turn(Vec2 before, Vec2 corner, Vec2 after) {
        const Vec2 from = RightOf(corner - before);
        const Vec2 to = RightOf(after - corner);
        const float degrees = ToDegrees(std::atan2(std::abs(Cross(from, to)), Dot(from, to)));
        // `from + to` is 2 * radius / reach long, so `miter` lies `reach` radii from the corner:
        // 1.41 for a right angle. Near a full reversal rounding can make the cosine negative,
        // hence the `abs` below.
        const float reach = 1 / std::cos(ToRadians(degrees) / 2);
        const Vec2 miter = corner + (from + to) * (reach * reach / 2);

        if (Cross(from, to) < 0) {
            // Inside the bend the edges meet, unless a leg is too short. Then a detour keeps the winding right.
            const float shorterLeg = std::min(Distance(before, corner), Distance(corner, after));
            // Half of the leg is left to the corner at its other end, so that the two meeting
            // points cannot pass each other.
            if (Distance(corner + from, miter) <= shorterLeg / 2) return edge.push_back(miter);
            edge.insert(edge.end(), {corner + from, corner, corner + to});
        } else if (degrees < arcStep || (stroke.join == Stroke::Join::Miter && std::abs(reach) <= stroke.miterLimit)) {
            edge.push_back(miter);
        } else if (stroke.join == Stroke::Join::Round) {
            AddArc(corner, from, degrees);
        } else {
            edge.insert(edge.end(), {corner + from, corner + to});
        }
    }

    Stroke stroke;
    // Declared before `arcStep`, whose initializer reads it.
    float radius;
    float arcStep;
    Contour edge;
};

}  // namespace

List<Contour> OutlineStroke(const Polyline& line, const Stroke& stroke, float tolerance) {
    // Points that nearly coincide have no trustworthy direction between them.
    const List<Vec2> forth = Simplified(line, tolerance / 4).points;
    if (forth.empty() || stroke.width <= 0) return {};
    const List<Vec2> back(forth.rbegin(), forth.rend());

    EdgeTracer tracer(stroke, tolerance);
    if (forth.Count() == 1) {
        // A lone point has no heading, so two opposite ones are made up: round caps give a disc,
        // square ones an upright square, butt ones no area.
        tracer.AddCap(forth.front(), {1, 0});
        tracer.AddCap(forth.front(), {-1, 0});
        return {tracer.Take()};
    }
    if (!line.closed) {
        tracer.TraceToCap(forth);
        tracer.TraceToCap(back);
        return {tracer.Take()};
    }
    tracer.TraceLoop(forth);
    Contour right = tracer.Take();
    // The way back winds the other way, so under the non-zero rule the hole cancels out.
    tracer.TraceLoop(back);
    return {std::move(right), tracer.Take()};
}

}  // namespace engine
