#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// A component that plays clips on its subtree, once a frame between the tweens and the late hooks.
class AnimationDriver : public Component {
public:
    static void Describe(Type<AnimationDriver>& type);

    /// For the frame loop. A driver that comes alive meanwhile is posed too, so it never shows unposed.
    static void AdvanceAll();

    // Final, so that no driver can stay listed after it is disabled.
    void OnEnable() final;
    void OnDisable() final;
    void OnAncestryChanged() override;

    /// A factor on the clock; 0 holds the pose.
    float speed = 1;
    /// Whether it ignores the time scale. Unless told, it does so inside a canvas.
    std::optional<bool> unscaledTime;

protected:
    virtual void Advance(float seconds) = 0;

private:
    bool insideCanvas = false;
    int advancedInFrame = -1;
};

}  // namespace engine
