/*
 * Closes the gap between a node and the point of the spline nearest to its target, a part of it
 * per frame, and reports laps and standstills by comparing progress with that of the frame before.
 * `SetProgress` places the node directly, whether or not movement is activated.
 */
#include "platforms/movers/following_object.h"

#include "engine/content/type.h"
#include "engine/math/splines/spline.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"

namespace Ruvek {

RUVEK_REGISTER(FollowingObject);

void FollowingObject::Describe(engine::Type<FollowingObject>& type) {
    type.Base<MovingAbstract>()
        .Field("targetTransform", &FollowingObject::targetTransform)
        .Field("followTarget", &FollowingObject::followTarget)
        .Operation("SetFollowTarget", engine::Overload<engine::Ref<engine::Node>>(&FollowingObject::SetFollowTarget))
        .Operation("SetFollowTarget", engine::Overload<engine::Collider&>(&FollowingObject::SetFollowTarget));
}

void FollowingObject::OnWake() {
    MovingAbstract::OnWake();
    // Kept as the base for turning, so that a flip does not build on the one before.
    targetTransformScale = targetTransform->LocalScale();
}

void FollowingObject::SetFollowTarget(engine::Collider& collider) {
    followTarget = collider.GetNode();
}

void FollowingObject::OnFrame() {
    if (!IsMovementActivated()) return Rest(engine::Hook::Frame);
    if (!followTarget) return;
    const float ahead = spline->NearestProgress(followTarget->Position()) - m_iter.Progress();
    targetTransform->SetLocalScale(targetTransformScale * engine::Vec3(engine::Sign(ahead), 1, 1));

    // The step shrinks with the gap, so the node slows as it comes near: with speed 4 and a frame
    // of 0.02, a gap of 0.5 gives 0.04 and one of 0.1 gives 0.008.
    m_iter.Advance(ahead * speed * engine::Clock::Delta());
    // Unlike the other movers, a follower takes any fall for a lap, whatever the sign of its speed.
    if (spline->GetWrap() == engine::SplineWrap::Repeat && m_iter.Progress() < prevperct) MovementRepeated();
    if (m_iter.Progress() == prevperct) MovementFinished();
    // Updated after both checks, which need the old value.
    prevperct = m_iter.Progress();
    PlaceTarget();
}

void FollowingObject::SetProgress(float progress) {
    m_iter.SetProgress(progress);
    PlaceTarget();
}

void FollowingObject::PlaceTarget() {
    targetTransform->SetPosition(m_iter.Position());
    onProgressUpdate(m_iter.Progress());
}

}  // namespace Ruvek
