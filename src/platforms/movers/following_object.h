#pragma once

#include "platforms/movers/moving_abstract.h"

namespace engine {
class Collider;
}

namespace Ruvek {

/// Slides a node along a spline toward the point nearest to another, facing the way it goes. `onMovementFinished` is
/// raised in every frame that it stands still.
class FollowingObject : public MovingAbstract {
public:
    static void Describe(engine::Type<FollowingObject>& type);

    void SetProgress(float progress) override;
    void SetFollowTarget(engine::Ref<engine::Node> target) { followTarget = target; }
    void SetFollowTarget(engine::Collider& collider);

    engine::Ref<engine::Node> targetTransform;
    engine::Ref<engine::Node> followTarget;

private:
    void OnWake() override;
    void OnFrame() override;

    void PlaceTarget();

    engine::Vec3 targetTransformScale;
};

}  // namespace Ruvek
