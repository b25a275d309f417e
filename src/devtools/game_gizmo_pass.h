#pragma once

#include "engine/base/list.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {
class Frustum;
}

namespace Ruvek {

/// A debug shape that draws itself.
class GameGizmoPass {
public:
    virtual ~GameGizmoPass() = default;

    /// From a camera's `OnAfterDraw`. Skipped if `planes` are given and the shape, before `matrix`, is outside them.
    virtual void Render(const engine::Frustum* /*planes*/) const {}

    engine::Mat4 matrix{1};

protected:
    /// Applies `matrix`, with the division of a projection.
    engine::List<engine::Vec3> Transformed(engine::List<engine::Vec3> points) const;
    /// A line from each point to the next.
    void DrawPath(const engine::List<engine::Vec3>& points, engine::Color color) const;
    /// A triangle from `hub` to each two neighbours of `rim`.
    void DrawFan(engine::Vec3 hub, const engine::List<engine::Vec3>& rim, engine::Color color) const;
};

class GameGizmoLinePass : public GameGizmoPass {
public:
    void Render(const engine::Frustum* planes) const override;

    engine::List<engine::Vec3> line;
    engine::Color color;
};

/// The border follows the arc alone, not the two radii.
class GameGizmoCirclePass : public GameGizmoPass {
public:
    /// The ends of the arc's segments; empty for no sweep.
    engine::List<engine::Vec3> Rim() const;
    void Render(const engine::Frustum* planes) const override;

    engine::Vec3 center;
    float radius = 0;
    /// In degrees.
    float minAngle = 0;
    float maxAngle = 0;
    engine::Color borderColor;
    engine::Color fillColor;
};

class GameGizmoRectanglePass : public GameGizmoPass {
public:
    void Render(const engine::Frustum* planes) const override;

    engine::Vec3 center;
    engine::Vec2 size;
    engine::Color borderColor;
    engine::Color fillColor;
};

}  // namespace Ruvek
