#pragma once

#include "engine/base/list.h"
#include "engine/math/color.h"
#include "engine/render/hooks.h"
#include "engine/scene/component.h"

namespace Ruvek {

/// Draws the shapes that a scene lists with `GameGizmos`, each time the camera on its node has drawn. For a scene that
/// shows what the gizmos look like, or marks places while a level is built. Colours left out are left out as the
/// gizmos leave them out: a line is then white.
class GizmoShapes : public engine::Component, public engine::CameraHooks {
public:
    struct Line {
        static void Describe(engine::Type<Line>& type);

        engine::List<engine::Vec2> points;
        engine::Color color = engine::kTransparent;
    };

    /// A whole circle unless the angles, in degrees, say otherwise.
    struct Pie {
        static void Describe(engine::Type<Pie>& type);

        engine::Vec2 center;
        float radius = 1;
        float minAngle = 0;
        float maxAngle = 360;
        engine::Color borderColor = engine::kTransparent;
        engine::Color fillColor = engine::kTransparent;
    };

    struct Rectangle {
        static void Describe(engine::Type<Rectangle>& type);

        engine::Vec2 center;
        engine::Vec2 size{1, 1};
        engine::Color borderColor = engine::kTransparent;
        engine::Color fillColor = engine::kTransparent;
    };

    static void Describe(engine::Type<GizmoShapes>& type);

    void OnAfterDraw(engine::Camera& camera) override;

    engine::List<Line> lines;
    engine::List<Pie> pies;
    engine::List<Rectangle> rectangles;
};

}  // namespace Ruvek
