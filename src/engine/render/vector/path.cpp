#include "engine/render/vector/path.h"

#include "engine/math/affine.h"

namespace engine {
namespace {

constexpr int kMostStepsInCurve = 128;
constexpr float kQuarterTurn = 90;
constexpr float kBoundsPrecision = 1e-3f;

void FlattenCubic(std::span<const Vec2, 4> p, float tolerance, List<Vec2>& points) {
    // Wang's bound: equal steps stray from the curve by at most this much, times the square of the step.
    const float bend = std::max(Length(p[0] - 2.f * p[1] + p[2]), Length(p[1] - 2.f * p[2] + p[3]));
    const float worstStray = 0.75f * bend;
    // Rounding down as well as up spares small pictures many corners.
    if (RoundToInt(std::sqrt(worstStray / tolerance)) > 1) {
        // Chords lie inside a curve. Corners pushed out by half the chords' sag let them straddle it instead, so a
        // step may sag twice as far, and half steps at the ends keep those within the tolerance as well.
        const int steps = std::min(std::max(RoundToInt(std::sqrt(worstStray / (2 * tolerance))), 1), kMostStepsInCurve);
        const float step = 1.f / static_cast<float>(steps);
        const Vec2 a = p[0] - 2.f * p[1] + p[2];
        const Vec2 b = p[1] - 2.f * p[2] + p[3];
        for (int i = 0; i < steps; ++i) {
            const float t = (static_cast<float>(i) + 0.5f) * step;
            const Vec2 middle = Mix(p[1], p[2], t);
            const Vec2 point = Mix(Mix(Mix(p[0], p[1], t), middle, t), Mix(middle, Mix(p[2], p[3], t), t), t);
            const Vec2 heading = Mix(Mix(p[1] - p[0], p[2] - p[1], t), Mix(p[2] - p[1], p[3] - p[2], t), t);
            const Vec2 bending = 6.f * Mix(a, b, t);
            // Across the curve only: along it, the corner would just slide.
            const float length = LengthSquared(heading);
            const Vec2 across = length > 0 ? bending - heading * (Dot(bending, heading) / length) : Vec2();
            points.push_back(point - across * (step * step / 16));
        }
    }
    points.push_back(p[3]);
}

}  // namespace

void Path::MoveTo(Vec2 point) {
    figures.push_back({{point}});
    pen = point;
}

void Path::LineTo(Vec2 end) {
    CubicTo(Mix(pen, end, 1 / 3.f), Mix(pen, end, 2 / 3.f), end);
}

void Path::QuadraticTo(Vec2 control, Vec2 end) {
    CubicTo(Mix(pen, control, 2 / 3.f), Mix(end, control, 2 / 3.f), end);
}

void Path::CubicTo(Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    if (figures.empty() || figures.back().closed) MoveTo(pen);
    List<Vec2>& points = figures.back().points;
    points.insert(points.end(), {firstControl, secondControl, end});
    pen = end;
}

void Path::ArcTo(Arc arc, Vec2 end) {
    if (NearlyEqual(pen, end)) return;
    const Vec2 radii = glm::abs(arc.radii);
    if (std::min(radii.x, radii.y) < kTinyLength) return LineTo(end);

    // The rest is worked out where the ellipse is the unit circle, with the origin halfway between the ends.
    Vec2 halfChord = Rotated((end - pen) / 2.f, -arc.degrees) / radii;
    const float growth = std::max(1.f, Length(halfChord));
    halfChord /= growth;
    const float toCenter = std::sqrt(std::max(0.f, 1 - LengthSquared(halfChord)));
    const Vec2 center = Perpendicular(Normalized(halfChord)) * (arc.large == arc.positive ? -toCenter : toCenter);
    const Affine toPath = Affine::Compose((pen + end) / 2.f, arc.degrees, radii * growth) * Affine::Moving(center);

    const float shortWay = 2 * ToDegrees(std::atan2(Length(halfChord), toCenter));
    const float sweep = arc.large ? kFullTurn - shortWay : shortWay;
    const int pieces = Clamp(CeilToInt(sweep / (kQuarterTurn + 1)), 1, 4);
    const float step = (arc.positive ? sweep : -sweep) / pieces;
    const float handle = std::tan(ToRadians(step) / 4) * 4 / 3;
    Vec2 from = -halfChord - center;
    for (int piece = 1; piece <= pieces; ++piece) {
        const Vec2 to = Rotated(from, step);
        CubicTo(toPath.MapPoint(from + Perpendicular(from) * handle), toPath.MapPoint(to - Perpendicular(to) * handle),
                piece == pieces ? end : toPath.MapPoint(to));
        from = to;
    }
}

void Path::Close() {
    if (figures.empty()) return;
    figures.back().closed = true;
    pen = figures.back().points.front();
}

void Path::Add(const Polyline& line) {
    if (line.points.empty()) return;
    MoveTo(line.points.front());
    for (int i = 1; i < line.points.Count(); ++i) LineTo(line.points[i]);
    if (line.closed) Close();
}

List<Polyline> Path::Flatten(float tolerance) const {
    List<Polyline> lines;
    for (const Figure& figure : figures) {
        if (figure.points.Count() == 1 && !figure.closed) continue;
        List<Vec2> points{figure.points.front()};
        for (int i = 0; i + 3 < figure.points.Count(); i += 3) {
            FlattenCubic(std::span(figure.points).subspan(i).first<4>(), tolerance, points);
        }
        if (figure.closed && points.Count() > 1 && points.back() == points.front()) points.pop_back();
        lines.push_back({std::move(points), figure.closed});
    }
    return lines;
}

Rect Path::Bounds() const {
    float extent = 0;
    for (const Figure& figure : figures) extent = std::max(extent, Length(BoundsOf(figure.points).Size()));
    List<Vec2> points;
    for (const Polyline& line : Flatten(extent * kBoundsPrecision)) {
        points.insert(points.end(), line.points.begin(), line.points.end());
    }
    return BoundsOf(points);
}

}  // namespace engine
