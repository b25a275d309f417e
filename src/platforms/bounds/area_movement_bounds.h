#pragma once

#include <optional>

#include "core/tween/tiny_tween.h"
#include "platforms/bounds/abstract_movement_bounds.h"

namespace engine {
class MeshDrawer;
class PolygonCollider;
}  // namespace engine

namespace Ruvek {

/// An area that dragged things stay inside. Its outline fades in while one of them is held.
class AreaMovementBounds : public AbstractMovementBounds {
public:
    static void Describe(engine::Type<AreaMovementBounds>& type);

    engine::Vec2 StartPosition(engine::Vec2 position) override { return position; }
    /// `to` if that is inside, or else the nearest point of the edge.
    engine::Vec2 MovePoint(engine::Vec2 from, engine::Vec2 to) override;
    engine::Vec2 Advance(engine::Vec2 velocity, engine::Vec2 lastPosition) override;
    bool OverlapPoint(engine::Vec2 point) const override;

    // Either turns the other's fade round where it is.
    void ShowBounds() override { Fade(true); }
    void HideBounds() override { Fade(false); }

    /// Points for each corner of the outline; below 2 they are sharp.
    int lineCornerSegments = 1;
    /// How far before a corner its rounding begins.
    float lineCornerRadius = 0.1f;
    float lineSize = 0.2f;
    /// Across the line, and for each unit along it.
    engine::Vec2 uvScale{1, 1};
    engine::Vec2 uvOffset;
    /// The area, of which the first path is the edge, and what draws the outline. The node's own unless set.
    engine::Ref<engine::PolygonCollider> polygonCollider2D;
    engine::Ref<engine::MeshDrawer> mr;

private:
    void OnWake() override;
    void OnEnable() override;

    void UpdateMesh();
    void CreateLineCorner(engine::Vec2 previous, engine::Vec2 corner, engine::Vec2 next,
                          engine::List<engine::Vec2>& points) const;
    void CreateLine(const engine::List<engine::Vec2>& fullPositions);

    void Fade(bool in);
    void Reveal(float share);

    std::optional<TinyTween> tween;
};

}  // namespace Ruvek
