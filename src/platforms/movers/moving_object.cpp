/*
 * Advances the spline iterator by each frame's time and copies its position, and if wanted the
 * angle of its normal, to the target node. Enabling it starts the delay, and the frame hook rests
 * until the mover is under way. A Once spline finishes at its end, a Repeat spline only if
 * finishOnRestart is set.
 */
#include "platforms/movers/moving_object.h"

#include "engine/content/type.h"
#include "engine/math/splines/spline.h"
#include "engine/scene/clock.h"

namespace Ruvek {

RUVEK_REGISTER(MovingObject);

void MovingObject::Describe(engine::Type<MovingObject>& type) {
    type.Base<MovingAbstract>()
        .Field("targetTransform", &MovingObject::targetTransform)
        .Field("rotateTransform", &MovingObject::rotateTransform)
        .Field("rotateTrasnformAngle", &MovingObject::rotateTrasnformAngle)
        .Field("flipX", &MovingObject::flipX)
        .Field("flipXOrientation", &MovingObject::flipXOrientation)
        .Field("finishOnRestart", &MovingObject::finishOnRestart)
        .Operation("MovementRestartWithDelay", &MovingObject::MovementRestartWithDelay)
        .Operation("FinishOnRestart", &MovingObject::FinishOnRestart);
}

void MovingObject::OnWake() {
    MovingAbstract::OnWake();
    lastPosition = targetTransform->Position();
}

void MovingObject::OnFrame() {
    if (!IsUnderWay()) return Rest(engine::Hook::Frame);
    if (Advance(speed * engine::Clock::Delta())) {
        // Returns before PlaceTarget, so the node stays where the last frame put it instead of
        // jumping to the other end.
        if (finishOnRestart) return MovementFinished();
        MovementRepeated();
    }
    // There is no return here: the final position is still placed and reported in this frame.
    if (HasArrived()) MovementFinished();

    prevperct = m_iter.Progress();
    PlaceTarget();
    onProgressUpdate(prevperct);
    if (flipX) FaceMotion(*targetTransform, lastPosition.x, flipXOrientation);
    lastPosition = targetTransform->Position();
}

bool MovingObject::HasArrived() const {
    if (spline->GetWrap() != engine::SplineWrap::Once) return false;
    return (speed > 0 && m_iter.Progress() == 1) || (speed < 0 && m_iter.Progress() == 0);
}

void MovingObject::PlaceTarget() {
    targetTransform->SetPosition(m_iter.Position());
    if (!rotateTransform) return;
    targetTransform->SetAngle(engine::AngleOf(engine::Vec2(m_iter.Normal())) + rotateTrasnformAngle);
}

void MovingObject::MovementFinished() {
    // Switched off before the event, so a handler that restarts the movement is not overruled.
    SetMovementActivated(false);
    MovingAbstract::MovementFinished();
}

void MovingObject::SetProgress(float progress) {
    // A call may come before the node has woken, when there is no iterator yet.
    if (!m_iter) OnWake();
    m_iter.SetProgress(progress);
    PlaceTarget();
    onProgressUpdate(m_iter.Progress());
}

void MovingObject::MovementRestart() {
    if (!m_iter) OnWake();
    m_iter.SetProgress(0);
    targetTransform->SetPosition(m_iter.Position());
    SetMovementActivated(true);
}

void MovingObject::MovementRestartWithDelay() {
    MovementRestart();
    // The restart has already activated the movement; the wait is what holds it at the start.
    StartDelay();
}

}  // namespace Ruvek
