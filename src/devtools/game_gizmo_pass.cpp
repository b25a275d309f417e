/*
 * Turns debug shapes into lists of line ends and triangle corners and hands them to `Drawing`.
 * Each shape works out its points and bounds in its own space and gives up if the frustum misses
 * the bounds. `DrawFan` and `DrawPath` do the rest: they skip a colour with no alpha and apply
 * `matrix` last. Fills go before borders, so that the border is not painted over.
 */
#include "devtools/game_gizmo_pass.h"

#include "engine/render/drawing.h"
#include "engine/render/frustum.h"

namespace Ruvek {

using engine::Box;
using engine::List;
using engine::Vec3;

namespace {

constexpr int kSegmentsInTurn = 32;

bool IsOutside(const engine::Frustum* planes, const Box& box) {
    return planes && !planes->Touches(box);
}

}  // namespace

List<Vec3> GameGizmoPass::Transformed(List<Vec3> points) const {
    for (Vec3& point : points) {
        const engine::Vec4 mapped = matrix * engine::Vec4(point, 1);
        // For a matrix that only moves, turns or scales, w stays 1 and the division changes
        // nothing.
        point = Vec3(mapped) / mapped.w;
    }
    return points;
}

void GameGizmoPass::DrawPath(const List<Vec3>& points, engine::Color color) const {
    if (color.a <= 0) return;
    List<Vec3> ends;
    // Each inner point is stored twice, as `DrawLines` takes pairs: a, b, c become a, b, b, c.
    for (int i = 1; i < points.Count(); ++i) ends.insert(ends.end(), {points[i - 1], points[i]});
    engine::Drawing::DrawLines(Transformed(std::move(ends)), color);
}

void GameGizmoPass::DrawFan(Vec3 hub, const List<Vec3>& rim, engine::Color color) const {
    if (color.a <= 0) return;
    List<Vec3> corners;
    for (int i = 1; i < rim.Count(); ++i) corners.insert(corners.end(), {hub, rim[i - 1], rim[i]});
    engine::Drawing::DrawTriangles(Transformed(std::move(corners)), color);
}

void GameGizmoLinePass::Render(const engine::Frustum* planes) const {
    if (line.Count() < 2) return;
    const Vec3 onGround = engine::ToVec3(engine::Vec2(line.front()));
    Box bounds{onGround, onGround};
    for (const Vec3& point : line) bounds = bounds.Including(point);
    if (!IsOutside(planes, bounds)) DrawPath(line, color);
}

List<Vec3> GameGizmoCirclePass::Rim() const {
    // Rounded up, so 100 degrees (8.9) give 9 segments and 10 points. Equal angles give 0, which
    // the loop condition catches before it divides.
    const int segments = engine::CeilToInt(std::abs(minAngle - maxAngle) / engine::kFullTurn * kSegmentsInTurn);
    List<Vec3> rim;
    for (int i = 0; segments > 0 && i <= segments; ++i) {
        const float angle = engine::Lerp(minAngle, maxAngle, static_cast<float>(i) / segments);
        rim.push_back(center + engine::ToVec3(engine::Direction(angle) * radius));
    }
    return rim;
}

void GameGizmoCirclePass::Render(const engine::Frustum* planes) const {
    const List<Vec3> rim = Rim();
    // The box is that of the whole circle, even for a narrow arc.
    if (rim.empty() || IsOutside(planes, Box::FromCenter(center, {2 * radius, 2 * radius, 0}))) return;
    DrawFan(center, rim, fillColor);
    DrawPath(rim, borderColor);
}

void GameGizmoRectanglePass::Render(const engine::Frustum* planes) const {
    const Box box = Box::FromCenter(center, engine::ToVec3(size));
    if (IsOutside(planes, box)) return;
    const Vec3 topLeft(box.min.x, box.max.y, center.z);
    const Vec3 bottomRight(box.max.x, box.min.y, center.z);
    // Three rim points make two triangles, which share the diagonal from `topLeft` to
    // `bottomRight`. The border has to name `topLeft` twice to close.
    DrawFan(topLeft, {box.max, bottomRight, box.min}, fillColor);
    DrawPath({topLeft, box.max, bottomRight, box.min, topLeft}, borderColor);
}

}  // namespace Ruvek
