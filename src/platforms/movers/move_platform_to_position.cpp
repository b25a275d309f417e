/*
 * Steps a platform toward its target in the physics step and raises events at the start of the
 * travel and during it. canMove gates the stepping, while startedMoving remembers whether
 * onStartMoving has been raised for the current travel. The distance check, the arrival event and
 * the size of a step come from StraightMove.
 */
#include "platforms/movers/move_platform_to_position.h"

#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/scene/clock.h"
#include "platforms/core_platform.h"

namespace Ruvek {

RUVEK_REGISTER(MovePlatformToPosition);

void MovePlatformToPosition::Describe(engine::Type<MovePlatformToPosition>& type) {
    using Self = MovePlatformToPosition;
    type.Base<StraightMove>()
        .Field("platform", &Self::platform)
        .Field("canMove", &Self::canMove)
        .Field("moveOnAwake", &Self::moveOnAwake)
        .Field("setStaticRigidbodyOnInstantEnd", &Self::setStaticRigidbodyOnInstantEnd)
        .Field("onStartMoving", &Self::onStartMoving)
        .Field("onMoving", &Self::onMoving)
        .Operation("StartMoving", &Self::StartMoving)
        .Operation("StopMoving", &Self::StopMoving)
        .Operation("Moving", &Self::Moving)
        .Operation("InstantMoveToEnd", &Self::InstantMoveToEnd);
}

void MovePlatformToPosition::OnWake() {
    if (!moveOnAwake) StopMoving();
}

void MovePlatformToPosition::StartMoving() {
    Moving(true);
    // Makes the next step of travel raise onStartMoving, even if the platform was already under
    // way.
    startedMoving = false;
}

void MovePlatformToPosition::InstantMoveToEnd() {
    // Clearing canMove first keeps later physics steps from asking for a place short of the
    // target.
    Moving(false);
    startedMoving = true;
    platform->SetPosition(target->Position2D());
    if (!setStaticRigidbodyOnInstantEnd) return;
    const auto body = Get<engine::Body>();
    // A static body would never make the move that was just asked of it.
    if (body == platform->masterRigidBody) platform->Teleport(target->Position2D());
    body->motion = engine::Body::Motion::Static;
}

void MovePlatformToPosition::OnPhysicsStep() {
    if (!canMove) return;
    if (!KeepsGoing(platform->position())) {
        // After an arrival, a target that moves off again counts as a new start.
        if (target) startedMoving = false;
        return;
    }
    if (!std::exchange(startedMoving, true)) onStartMoving();
    onMoving();
    moving = true;
    platform->SetPosition(StepFrom(platform->position(), engine::Clock::kPhysicsStep));
}

}  // namespace Ruvek
