/*
 * Draws three lists of shapes from the camera hook, the moment at which the `Now` calls of
 * `GameGizmos` may be used. The lists are read afresh on each call and nothing is kept between
 * calls, so a change to a shape shows at the next draw.
 */
#include "devtools/gizmo_shapes.h"

#include "devtools/game_gizmos.h"
#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(GizmoShapes);

void GizmoShapes::Line::Describe(engine::Type<Line>& type) {
    type.Field("points", &Line::points).Field("color", &Line::color);
}

void GizmoShapes::Pie::Describe(engine::Type<Pie>& type) {
    type.Field("center", &Pie::center)
        .Field("radius", &Pie::radius)
        .Field("minAngle", &Pie::minAngle)
        .Field("maxAngle", &Pie::maxAngle)
        .Field("borderColor", &Pie::borderColor)
        .Field("fillColor", &Pie::fillColor);
}

void GizmoShapes::Rectangle::Describe(engine::Type<Rectangle>& type) {
    type.Field("center", &Rectangle::center)
        .Field("size", &Rectangle::size)
        .Field("borderColor", &Rectangle::borderColor)
        .Field("fillColor", &Rectangle::fillColor);
}

void GizmoShapes::Describe(engine::Type<GizmoShapes>& type) {
    type.Field("lines", &GizmoShapes::lines)
        .Field("pies", &GizmoShapes::pies)
        .Field("rectangles", &GizmoShapes::rectangles);
}

// Lines come first, then pies, then rectangles, each in list order. No matrix is passed, so the
// coordinates count as world positions, and moving the node does not move the shapes.
void GizmoShapes::OnAfterDraw(engine::Camera&) {
    for (const Line& line : lines) GameGizmos::DrawLineNow(std::span<const engine::Vec2>(line.points), line.color);
    for (const Pie& pie : pies) {
        GameGizmos::DrawPieNow(pie.center, pie.radius, pie.minAngle, pie.maxAngle, pie.borderColor, pie.fillColor);
    }
    for (const Rectangle& box : rectangles) {
        GameGizmos::DrawRectangleNow(box.center, box.size, box.borderColor, box.fillColor);
    }
}

}  // namespace Ruvek
