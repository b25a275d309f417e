#pragma once

#include "engine/scene/component.h"
#include "visuals/ropes/still_placer.h"

namespace Ruvek {

class AnimatedRopeHandle;

/// Makes the `AnimatedRope` on its node sag between two handles and lag behind them, without any physics.
class FakeDynamicRope : public engine::Component {
public:
    static void Describe(engine::Type<FakeDynamicRope>& type);

    /// Where the middle of the rope comes to rest.
    engine::Vec2 GetMidPointPosition() const;

    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

    engine::Ref<AnimatedRopeHandle> startPoint;
    /// Made on waking.
    engine::Ref<AnimatedRopeHandle> midPoint;
    engine::Ref<AnimatedRopeHandle> endPoint;
    /// Scales the sag.
    float gravity = 1;
    /// The middle's top speed.
    float speed = 1;

private:
    engine::Vec2 velocity;
    StillPlacer midPointPlacer;
};

}  // namespace Ruvek
