#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
struct Geometry;
class MeshDrawer;
}  // namespace engine

namespace Ruvek {

/// A black shape that covers part of the overlay camera's view.
class OverlayMask : public engine::Component {
public:
    static void Describe(engine::Type<OverlayMask>& type);

    /// Gives the node a drawer if it has none, and that a black material if it has none.
    void Init();
    /// Moves the node in front of `camera`, `distance` beyond its near plane, on the layer that it draws.
    void PlaceBefore(const engine::Ref<engine::Camera>& camera, float distance);
    void UpdateMesh();

    /// The view; only its size counts.
    engine::Rect rectangle;
    engine::Ref<engine::MeshDrawer> meshRenderer;

protected:
    /// Half the size of what is covered: a little more than the view, so that no edge shows.
    engine::Vec2 Reach() const { return rectangle.Size() * 0.55f; }

private:
    virtual void Build(engine::Geometry& shape) const = 0;
};

}  // namespace Ruvek
