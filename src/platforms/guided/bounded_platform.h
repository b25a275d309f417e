#pragma once

#include "platforms/core_platform.h"

namespace Ruvek {

class AbstractMovementBounds;
class SplineMovementBounds;

/// A dragged platform that stays inside an area, or on a track along which it glides on when let go.
class BoundedPlatform : public CorePlatform {
public:
    static void Describe(engine::Type<BoundedPlatform>& type);

    /// Sends it to that fraction of its track, if it has one.
    void moveByPercent(float percent);
    void resetVelocity() { SetVelocity({}); }

    engine::Ref<AbstractMovementBounds> bounds;
    /// The share of the glide that is left after a second.
    float decelerationRate = 0;
    /// Drags are ignored, and the platform keeps to the place that its track is given.
    bool animationOverride = false;

private:
    void OnWake() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    /// Whether the bounds are an area rather than a track.
    bool InArea();
    void StayInArea();
    void FollowAnimation();
    void FollowDrag();
    void Glide();

    engine::Ref<SplineMovementBounds> m_SplineBounds;
    /// The bounds that `boundsAreArea` was found for: their kind only changes with them, and finding it is a search.
    engine::Ref<AbstractMovementBounds> boundsSeen;
    bool boundsAreArea = false;
    engine::Vec2 lastInBoundsPosition;
    /// A displacement for each step.
    engine::Vec2 boundedVelocity;
    /// This step's request is on the track already.
    bool iterated = false;
};

}  // namespace Ruvek
