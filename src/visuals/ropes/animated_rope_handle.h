#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Ruvek {

/// A point that an `AnimatedRope` passes through. It may sit anywhere in the scene.
class AnimatedRopeHandle : public engine::Component {
public:
    static void Describe(engine::Type<AnimatedRopeHandle>& type);

    /// Whether its placement, width or colour changed in this frame.
    bool isDirty() const { return _isDirty; }

    void OnEnable() override { _isDirty = true; }
    void OnLateFrame() override;

    /// Both multiply the rope's own, near this handle.
    float strokeScale = 1;
    engine::Color color;

private:
    float lastStrokeScale = 0;
    engine::Color lastColor;
    unsigned lastPlacement = 0;  // The node's placement version that `lastMatrix` is from.
    bool _isDirty = false;
    engine::Mat4 lastMatrix;  // Last, since a handle that stands still never reads it.
};

}  // namespace Ruvek
