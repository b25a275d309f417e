/*
 * Measures and thins out lines of points. Simplified splits a chord wherever a point strays too
 * far from it, with DistanceToSegment as the measure, and keeps the ends of the chords that pass.
 */
#include "engine/render/vector/polyline.h"

#include <utility>

namespace engine {
namespace {

/// The point between `first` and `last` that strays most from their chord, or -1 if none strays past `tolerance`.
int FarthestBetween(const List<Vec2>& points, int first, int last, float tolerance) {
    int farthest = -1;
    float most = tolerance;
    for (int i = first + 1; i < last; ++i) {
        const float stray = DistanceToSegment(points[i], points[first], points[last]);
        if (stray <= most) continue;
        most = stray;
        farthest = i;
    }
    return farthest;
}

}  // namespace

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const float squaredLength = LengthSquared(to - from);
    // When both ends coincide there is no direction to project on, and 0 measures from that one
    // point.
    const float along = squaredLength > 0 ? Dot(point - from, to - from) / squaredLength : 0;
    return Distance(point, Lerp(from, to, along));
}

Polyline Simplified(Polyline line, float tolerance) {
    List<Vec2>& points = line.points;
    if (points.Count() < 2) return line;
    // Repeating the start lets the closing side be thinned too. A unit square then begins with a
    // chord of no length, from which the opposite corner, 1.41 away, is farthest.
    if (line.closed) points.push_back(points.front());

    List<Vec2> kept{points.front()};
    // A stack of pending chord ends, the nearest on top. A split lies strictly between `first` and
    // the top, so chords shrink until they pass.
    List<int> ends{points.Count() - 1};
    for (int first = 0; !ends.empty();) {
        if (const int farthest = FarthestBetween(points, first, ends.back(), tolerance); farthest >= 0) {
            ends.push_back(farthest);
            continue;
        }
        first = ends.back();
        ends.pop_back();
        if (points[first] != kept.back()) kept.push_back(points[first]);
    }
    if (line.closed && kept.Count() > 1) kept.pop_back();
    return {std::move(kept), line.closed};
}

Rect BoundsOf(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Vec2 min = points.front();
    Vec2 max = min;
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

}  // namespace engine
