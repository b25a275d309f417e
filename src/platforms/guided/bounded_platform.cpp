/*
 * Keeps the platform to its bounds by choosing, in each physics step, one of four ways to move:
 * area, animation, drag or glide, in that order of precedence. The choice is made before
 * `CorePlatform` takes its own step, and the place reached is then stored as the start for the
 * next one.
 */
#include "platforms/guided/bounded_platform.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "platforms/bounds/area_movement_bounds.h"
#include "platforms/bounds/spline_movement_bounds.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using engine::Clock::kPhysicsStep;

/// In units a step.
constexpr float kSlowestGlide = 0.01f;

}  // namespace

RUVEK_REGISTER(BoundedPlatform);

void BoundedPlatform::Describe(engine::Type<BoundedPlatform>& type) {
    type.Base<CorePlatform>()
        .Field("bounds", &BoundedPlatform::bounds)
        .Field("decelerationRate", &BoundedPlatform::decelerationRate)
        .Field("animationOverride", &BoundedPlatform::animationOverride)
        .Operation("moveByPercent", &BoundedPlatform::moveByPercent)
        .Operation("resetVelocity", &BoundedPlatform::resetVelocity);
}

void BoundedPlatform::OnWake() {
    CorePlatform::OnWake();
    m_SplineBounds = bounds->Get<SplineMovementBounds>();
}

void BoundedPlatform::OnStart() {
    Teleport(bounds->StartPosition(position()));
    SetPosition(bounds->StartPosition(position()));
    lastInBoundsPosition = position();
}

void BoundedPlatform::moveByPercent(float percent) {
    if (!m_SplineBounds) return;
    SetPosition(m_SplineBounds->MovePoint(percent));
    // `FollowDrag` takes this flag as a sign not to project a place onto the track a second time.
    iterated = true;
}

bool BoundedPlatform::InArea() {
    AbstractMovementBounds* now = bounds.Get();
    if (!now) return false;
    if (boundsSeen.Get() != now) {
        boundsSeen = bounds;
        boundsAreArea = dynamic_cast<AreaMovementBounds*>(now) != nullptr;
    }
    return boundsAreArea;
}

void BoundedPlatform::OnPhysicsStep() {
    if (InArea()) {
        StayInArea();
    } else if (animationOverride) {
        FollowAnimation();
    } else if (positionChanged) {
        FollowDrag();
    } else {
        Glide();
    }
    CorePlatform::OnPhysicsStep();
    lastInBoundsPosition = position();
}

void BoundedPlatform::StayInArea() {
    // Looks one step ahead, so the velocity is changed before the platform leaves the area, not
    // after.
    if (bounds->OverlapPoint(position() + velocity() * kPhysicsStep)) return;
    SetVelocity(bounds->Advance(velocity(), position()) - position());
}

void BoundedPlatform::FollowAnimation() {
    // Cleared so that no old glide resumes when the override ends.
    boundedVelocity = {};
    SetPosition(bounds->Advance(boundedVelocity, lastInBoundsPosition));
}

void BoundedPlatform::FollowDrag() {
    if (!std::exchange(iterated, false)) SetPosition(bounds->MovePoint(lastInBoundsPosition, moveToPosition));
    boundedVelocity = position() - lastInBoundsPosition;
}

void BoundedPlatform::Glide() {
    // Raised to the step length, the rate holds for a second whatever the step: 0.5 with steps of
    // 0.02 keeps about 0.986 a step, and 0.5 after fifty. The default of 0 stops the glide at
    // once.
    boundedVelocity *= std::pow(decelerationRate, kPhysicsStep);
    if (engine::Length(boundedVelocity) < kSlowestGlide) {
        boundedVelocity = {};
        resetVelocity();
        return;
    }
    SetPosition(bounds->Advance(boundedVelocity, lastInBoundsPosition));
    boundedVelocity = position() - lastInBoundsPosition;
}

}  // namespace Ruvek
