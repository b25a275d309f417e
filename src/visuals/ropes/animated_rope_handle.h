#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Ruvek {

class AnimatedRope;

/// A point that an `AnimatedRope` passes through. It may sit anywhere in the scene. While it stands still and keeps
/// its width and colour it rests, and wakes the ropes that rest on it when it changes.
class AnimatedRopeHandle : public engine::Component {
public:
    static void Describe(engine::Type<AnimatedRopeHandle>& type);

    /// Whether its placement, width or colour changed in this frame.
    bool isDirty() const { return _isDirty; }

    /// Both multiply the rope's own, near this handle.
    float strokeScale() const { return _strokeScale; }
    void SetStrokeScale(float scale);
    engine::Color color() const { return _color; }
    void SetColor(engine::Color tint);

    /// Has the rope woken in each frame in which this handle changes, or goes out of play.
    void WakeOnChange(AnimatedRope& rope);

    void OnEnable() override { _isDirty = true; }
    void OnMoved() override { Wake(engine::Hook::LateFrame); }
    void OnLateFrame() override;
    void OnDisable() override { WakeRopes(); }

private:
    void WakeRopes();

    float _strokeScale = 1;
    engine::Color _color;
    float lastStrokeScale = 0;
    engine::Color lastColor;
    unsigned lastPlacement = 0;  // The node's placement version that `lastMatrix` is from.
    bool _isDirty = false;
    // Last, since a handle that stands still never reads them.
    engine::Mat4 lastMatrix;
    engine::List<engine::Ref<AnimatedRope>> ropes;
};

}  // namespace Ruvek
