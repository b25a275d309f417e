/*
 * Advances along the spline by the fixed physics step and passes each place to the platform. An
 * ordinary step asks for a position, while a jump to the other end, a restart or a deactivation
 * teleports. Stepping ends when progress no longer changes, or when a run back reaches 0. That run
 * borrows speed, which is why the defaultSpeed taken in OnWake is put back afterwards.
 */
#include "platforms/movers/moving_platform.h"

#include "engine/content/type.h"
#include "engine/math/splines/spline.h"
#include "engine/physics/body.h"
#include "engine/scene/clock.h"
#include "platforms/core_platform.h"

namespace Ruvek {

using engine::Clock::kPhysicsStep;

RUVEK_REGISTER(MovingPlatform);

void MovingPlatform::Describe(engine::Type<MovingPlatform>& type) {
    type.Base<MovingAbstract>()
        .Field("targetPlatform", &MovingPlatform::targetPlatform)
        .Field("teleportChildren", &MovingPlatform::teleportChildren)
        .Field("flipX", &MovingPlatform::flipX)
        .Field("flipXOrientation", &MovingPlatform::flipXOrientation)
        .Field("graphicsTransform", &MovingPlatform::graphicsTransform)
        .Field("useAcceleration", &MovingPlatform::useAcceleration)
        .Field("acceleration", &MovingPlatform::acceleration)
        .Field("movingType", &MovingPlatform::movingType);
}

void MovingPlatform::OnWake() {
    MovingAbstract::OnWake();
    if (const auto& body = targetPlatform->masterRigidBody) lastInterpolation = body->interpolated;
    if (graphicsTransform) graphicsLastPosition = graphicsTransform->Position();
    StartDelay();
}

void MovingPlatform::OnPhysicsStep() {
    if (!IsUnderWay()) return Rest(engine::Hook::PhysicsStep);
    // The share of full speed, capped at 1. With acceleration 0.5 it takes two seconds to get from
    // 0 to 1.
    currentAcceleration = std::min(1.f, currentAcceleration + acceleration * kPhysicsStep);
    const bool wrapped = Advance((useAcceleration ? currentAcceleration : 1) * speed * kPhysicsStep);
    // Progress equal to that of the last step means there was nowhere left to go; a speed of 0
    // ends the movement in the same way.
    if (m_iter.Progress() == prevperct) return MovementFinished();

    wrapped ? MovementRepeated() : RequestPlace();
    // The run back ends without onMovementFinished. Unless speed is restored, the next activation
    // would keep the speed of that run.
    if (moveToStart && m_iter.Progress() == 0) {
        speed = defaultSpeed;
        moveToStart = false;
        SetMovementActivated(false);
    }
    if (graphicsTransform) FaceGraphics();
    prevperct = m_iter.Progress();
    onProgressUpdate(prevperct);
}

void MovingPlatform::RequestPlace() {
    // A teleport has switched it off for longer than the one step that needs it.
    if (const auto& body = targetPlatform->masterRigidBody) body->interpolated = lastInterpolation;
    switch (movingType) {
        case MovingType::XY: return targetPlatform->SetPosition(Place());
        case MovingType::X: return targetPlatform->SetPositionX(Place().x);
        case MovingType::Y: return targetPlatform->SetPositionY(Place().y);
    }
}

void MovingPlatform::FaceGraphics() {
    if (flipX) FaceMotion(*graphicsTransform, graphicsLastPosition.x, flipXOrientation);
    graphicsLastPosition = graphicsTransform->Position();
}

void MovingPlatform::MovementRepeated() {
    targetPlatform->Teleport(Place(), teleportChildren);
    MovingAbstract::MovementRepeated();
}

void MovingPlatform::MovementFinished() {
    targetPlatform->SetVelocity({});
    SetMovementActivated(false);
    MovingAbstract::MovementFinished();
}

void MovingPlatform::MovementRestart() {
    m_iter.SetProgress(0);
    targetPlatform->Teleport(Place(), teleportChildren);
    SetMovementActivated(true);
    // Begins the ramp again, so that with useAcceleration a restart sets off gently.
    currentAcceleration = 0;
}

void MovingPlatform::DeactivateMovement() {
    targetPlatform->Teleport(targetPlatform->position(), teleportChildren);
    targetPlatform->SetVelocity({});
    MovingAbstract::DeactivateMovement();
}

void MovingPlatform::MoveToStart(float time) {
    if (m_iter.Progress() <= 0) return;
    // An offset of 6 and a time of 2 give a speed of -3. The time is raised to at least one
    // physics step, so 0 does not divide by zero.
    speed = -m_iter.Offset() / std::max(time, kPhysicsStep);
    moveToStart = true;
    SetMovementActivated(true);
}

void MovingPlatform::SetProgress(float progress) {
    m_iter.SetProgress(progress);
    targetPlatform->SetPosition(Place());
    onProgressUpdate(m_iter.Progress());
}

}  // namespace Ruvek
