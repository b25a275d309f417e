/*
 * Moves the lift by advancing a spline iterator and asking `CorePlatform` for the point it
 * reaches. `_speed` holds the present speed, and its sign the direction; `JumpBack` swaps in the
 * backward speed and sets `jumpTarget`, and `Travel` has the forward one restored once progress
 * has fallen that far. Reaching the end switches movement off until it is activated or knocked
 * back again.
 */
#include "platforms/guided/elevator_platform.h"

#include "engine/content/type.h"
#include "engine/math/splines/spline.h"
#include "engine/scene/clock.h"

namespace Ruvek {

RUVEK_REGISTER(ConstantVibration);
RUVEK_REGISTER(ElevatorPlatform);

void ConstantVibration::Describe(engine::Type<ConstantVibration>& type) {
    type.Field("frequencyLow", &ConstantVibration::frequencyLow)
        .Field("amplitudeLow", &ConstantVibration::amplitudeLow)
        .Field("frequencyHigh", &ConstantVibration::frequencyHigh)
        .Field("amplitudeHigh", &ConstantVibration::amplitudeHigh);
}

void ElevatorPlatform::Describe(engine::Type<ElevatorPlatform>& type) {
    using Self = ElevatorPlatform;
    type.Base<CorePlatform>()
        .Field("spline", &Self::spline)
        .Field("forwardSpeed", &Self::forwardSpeed)
        .Field("backwardSpeed", &Self::backwardSpeed)
        .Field("jumpBackDistance", &Self::jumpBackDistance)
        .Field("moveOnAwake", &Self::moveOnAwake)
        .Field("onMovementComplete", &Self::onMovementComplete)
        .Field("onJumpBack", &Self::onJumpBack)
        .Field("onRestartMovement", &Self::onRestartMovement)
        .Operation("ActivateMovement", &Self::ActivateMovement)
        .Operation("DeactivateMovement", &Self::DeactivateMovement)
        .Operation("ToggleMovement", &Self::ToggleMovement)
        .Operation("JumpBack", engine::Overload<>(&Self::JumpBack))
        .Operation("JumpBack", engine::Overload<float>(&Self::JumpBack))
        .Operation("SetForwardSpeed", &Self::SetForwardSpeed);
}

void ElevatorPlatform::OnWake() {
    CorePlatform::OnWake();
    m_iter = engine::SplineIterator(*spline);
    if (moveOnAwake) ActivateMovement();
    _speed = forwardSpeed;
}

void ElevatorPlatform::ActivateMovement() {
    movementActivated = true;
    if (const auto vibration = Get<ConstantVibration>()) vibration->SetEnabled(true);
}

void ElevatorPlatform::DeactivateMovement() {
    movementActivated = false;
    Teleport(position());
    SetVelocity({});
}

void ElevatorPlatform::ToggleMovement() {
    movementActivated ? DeactivateMovement() : ActivateMovement();
}

void ElevatorPlatform::SetForwardSpeed(float speed) {
    forwardSpeed = speed;
    // During a knock-back the new speed waits in `forwardSpeed`, where `RestartMovement` picks it
    // up.
    if (!movingBack) _speed = speed;
}

void ElevatorPlatform::JumpBack(float distance) {
    // Turns the distance into a share of the spline: from progress 0.6 on a length of 20, a
    // distance of 5 gives 0.6 - 0.25 = 0.35. A knock longer than the way behind ends at 0.
    jumpTarget = engine::Clamp01(m_iter.Progress() - engine::InverseLerp(0, m_iter.Length(), distance));
    _speed = backwardSpeed;
    movementActivated = movingBack = true;
    onJumpBack();
}

void ElevatorPlatform::RestartMovement() {
    _speed = forwardSpeed;
    movementActivated = true;
    movingBack = false;
    onRestartMovement();
}

void ElevatorPlatform::OnPhysicsStep() {
    // The request comes first, or the last one would outlive its step and carry the lift past its end.
    if (movementActivated) Travel();
    CorePlatform::OnPhysicsStep();
}

void ElevatorPlatform::Travel() {
    m_iter.Advance(_speed * engine::Clock::kPhysicsStep);
    if (m_iter.Progress() == 1) {
        // Cleared before the event, so that a listener can call `JumpBack` or `ActivateMovement`
        // and have it last.
        movementActivated = false;
        onMovementComplete();
    }
    if (movingBack && m_iter.Progress() <= jumpTarget) RestartMovement();
    // Also runs in the step that completes the ride, or the lift would stop short of its end.
    SetPosition(engine::Vec2(m_iter.Position()));
}

}  // namespace Ruvek
