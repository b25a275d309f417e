/*
 * Keeps what spline movers share: an iterator along the spline, an activated flag, an optional
 * delay and the events. Derived movers do the moving in their own frame or physics hook, and rest
 * that hook when IsUnderWay is false. Whatever may make it true again must therefore call Stir, as
 * activation and the end of the delay do.
 */
#include "platforms/movers/moving_abstract.h"

#include "engine/content/type.h"
#include "engine/math/splines/spline.h"

namespace Ruvek {

void MovingAbstract::Describe(engine::Type<MovingAbstract>& type) {
    using Self = MovingAbstract;
    type.Field("spline", &Self::spline)
        .Field("speed", &Self::speed)
        .Field("delay", &Self::delay)
        .Field("moveOnAwake", &Self::moveOnAwake)
        .Field("restartOnEnable", &Self::restartOnEnable)
        .Field("startPercentOffset", &Self::startPercentOffset)
        .Field("onMovementRepeated", &Self::onMovementRepeated)
        .Field("onProgressUpdate", &Self::onProgressUpdate)
        .Field("onMovementFinished", &Self::onMovementFinished)
        .Field("onActivateMovement", &Self::onActivateMovement)
        .Field("onDeactivateMovement", &Self::onDeactivateMovement)
        .Operation("ActivateMovement", &Self::ActivateMovement)
        .Operation("DeactivateMovement", &Self::DeactivateMovement)
        .Operation("ToogleMovement", &Self::ToogleMovement)
        .Operation("SetProgress", &Self::SetProgress)
        .Operation("MovementRestart", &Self::MovementRestart)
        .Operation("MoveToStart", &Self::MoveToStart);
}

void MovingAbstract::OnWake() {
    m_iter = engine::SplineIterator(*spline);
    defaultSpeed = speed;
    if (moveOnAwake) ActivateMovement();
    m_iter.SetProgress(startPercentOffset);
}

void MovingAbstract::OnEnable() {
    if (restartOnEnable) MovementRestart();
}

void MovingAbstract::SetMovementActivated(bool on) {
    movementActivated = on;
    if (on) Stir();
}

// Wakes both hooks because derived movers differ: MovingObject moves in Frame, MovingPlatform in
// PhysicsStep.
void MovingAbstract::Stir() {
    Wake(engine::Hook::PhysicsStep);
    Wake(engine::Hook::Frame);
}

void MovingAbstract::ActivateMovement() {
    SetMovementActivated(true);
    onActivateMovement();
}

void MovingAbstract::DeactivateMovement() {
    SetMovementActivated(false);
    onDeactivateMovement();
}

void MovingAbstract::ToogleMovement() {
    movementActivated ? DeactivateMovement() : ActivateMovement();
}

void MovingAbstract::StartDelay() {
    StopRoutine(wait);
    if (delay > 0) wait = StartRoutine(StartOffset(delay));
    // Needed with a delay of 0 too, when no routine follows to wake the hooks.
    Stir();
}

engine::Routine MovingAbstract::StartOffset(float seconds) {
    co_await engine::Seconds(seconds);
    Stir();
}

// A jump shows as progress running against the direction of travel: forward from 0.95 to 0.05, or
// backward from 0.05 to 0.95.
bool MovingAbstract::Advance(float distance) {
    const float before = m_iter.Progress();
    m_iter.Advance(distance);
    if (spline->GetWrap() != engine::SplineWrap::Repeat) return false;
    return speed < 0 ? m_iter.Progress() > before : m_iter.Progress() < prevperct;
}

void MovingAbstract::FaceMotion(engine::Node& picture, float lastX, bool drawnFacingLeft) {
    const engine::Vec3 scale = picture.LocalScale();
    const float facing = drawnFacingLeft ? -scale.x : scale.x;
    // A picture drawn facing left with scale.x 1 has facing -1; moving right by 2 gives -2, so it
    // is mirrored. Without movement in x the product is 0 and the picture stays as it is.
    if ((picture.Position().x - lastX) * facing < 0) picture.SetLocalScale({-scale.x, scale.y, scale.z});
}

}  // namespace Ruvek
