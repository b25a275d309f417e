#pragma once

#include "hero/camera/masks/overlay_mask.h"

namespace Ruvek {

/// The letterbox: a bar at the top of the view and one at the bottom.
class CinemaMask : public OverlayMask {
public:
    static void Describe(engine::Type<CinemaMask>& type);

    /// How far the bars have come in, from 0 to 1.
    float progress = 0;
    /// Of one bar, as a share of half the view's height.
    float maxHeight = 0.3f;

private:
    void Build(engine::Geometry& shape) const override;
};

/// Fits a letterbox to the overlay camera's view.
class CinemaMaskController : public engine::Component {
public:
    static void Describe(engine::Type<CinemaMaskController>& type);

    void Init();
    /// Measures the view.
    void UpdateRect();
    void UpdateMesh() { mask->UpdateMesh(); }

    const engine::Rect& worldRect() const { return mask->rectangle; }
    float progress() const { return mask->progress; }
    void SetProgress(float value) { mask->progress = value; }

    engine::Ref<engine::Camera> camera;
    engine::Ref<CinemaMask> mask;
};

}  // namespace Ruvek
