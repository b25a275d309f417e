#pragma once

#include "hero/camera/masks/overlay_mask.h"

namespace Ruvek {

/// The iris: everything but a round hole.
class CircleMask : public OverlayMask {
public:
    static void Describe(engine::Type<CircleMask>& type);

    int segments = 64;
    float radius = 1;
    /// From the middle of the view.
    engine::Vec2 center;

private:
    void Build(engine::Geometry& shape) const override;
};

/// Fits an iris to the overlay camera's view, with its hole on something in the game camera's.
class CircleMaskController : public engine::Component {
public:
    static void Describe(engine::Type<CircleMaskController>& type);

    void Init();
    /// Measures the view and finds the target in it.
    void UpdateRect();
    void UpdateMesh() { mask->UpdateMesh(); }

    engine::Vec2 center() const { return mask->center; }
    /// Centred on the middle of the view.
    const engine::Rect& worldRect() const { return mask->rectangle; }
    float radius() const { return mask->radius; }
    void SetRadius(float value) { mask->radius = value; }

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Node> target;
    engine::Ref<CircleMask> mask;
};

}  // namespace Ruvek
