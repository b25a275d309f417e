// How the controller turns and moves. Its "velocity" is a displacement for each physics step.
#include "engine/physics/body.h"
#include "hero/rvk_character_controller.h"
#include "platforms/core_platform.h"

namespace Ruvek {
namespace {

using engine::Vec2;

/// How much faster the hero turns when it knows which surface to turn to.
constexpr float kSureTurnFactor = 4;
/// In the air it leans only toward surfaces flatter than this, in degrees.
constexpr float kSteepestLean = 45;

/// The rotation at which the hero stands upright on a surface with this normal.
float UprightOn(Vec2 normal) {
    // A flat floor's normal (0, 1) points a quarter turn from the x axis, so the result is 0.
    return engine::AngleOf(normal) - engine::kHalfTurn / 2;
}

}  // namespace

void RVKCharacterController::UpdateGravity() {
    const Vec2 down = engine::Normalized(engine::Physics::Gravity());
    // Without gravity there is no direction to oppose, so world up stands in.
    gravityNormal = down == Vec2() ? Vec2(0, 1) : -down;
    gravityAngle = std::atan2(gravityNormal.y, gravityNormal.x);
}

void RVKCharacterController::ResetRotation() {
    _rigidBody2DRotation = UprightOn(gravityNormal);
    rigidBody2D()->SetRotation(_rigidBody2DRotation);
}

void RVKCharacterController::ResetVelocity() {
    DampenVelocity(0);
}

void RVKCharacterController::DampenVelocity(float factor) {
    rigidbodyVelocity = lastRigidbodyVelocity = rigidBody2D()->Velocity() * factor;
    rigidBody2D()->SetVelocity(rigidbodyVelocity);
}

Vec2 RVKCharacterController::ToBodyAxes(Vec2 vector) {
    return engine::Rotated(vector, -rigidBody2D()->Rotation());
}

Vec2 RVKCharacterController::FromBodyAxes(Vec2 vector) {
    return engine::Rotated(vector, rigidBody2D()->Rotation());
}

void RVKCharacterController::ResolveRotation() {
    const float rate = StepTime() * rotationSpeed;
    if (!isGrounded()) return LeanTowardGroundBelow(rate);
    const float target = UprightOn(collisionState.distantGroundNormal);
    // With a step of 0.02 s and a rotationSpeed of 5, rate is 0.1, and the hero closes 0.4 of the
    // remaining angle in each step.
    _rigidBody2DRotation = engine::LerpAngle(rigidBody2D()->Rotation(), target, kSureTurnFactor * rate);
}

void RVKCharacterController::LeanTowardGroundBelow(float rate) {
    const Vec2 feet = (_raycastOrigins.bottomLeft + _raycastOrigins.bottomRight) / 2.f;
    groundRayLength = engine::Lerp(groundRayLength, defaultGroundRayLength, rate);
    const auto hits =
        engine::Physics::CastRay(feet, -gravityNormal, groundRayLength, platformMask, _orentationRaycastHits);

    Vec2 sum;
    int surfaces = 0;
    for (const engine::Hit& hit : hits) {
        if (engine::AngleBetween(hit.normal, gravityNormal) >= kSteepestLean) continue;
        sum += hit.normal;
        ++surfaces;
    }
    // With no surface flat enough, the hero turns to stand upright against gravity.
    slopeGravityNormal = surfaces > 0 ? sum / static_cast<float>(surfaces) : gravityNormal;

    const float height = hits.empty() ? 1 : engine::Clamp01(hits.front().distance);
    // The nearer the ground, the more its slope counts. For a surface tilted by 30 degrees the
    // target is 30 at distance 0, 24 at 0.4, and 15 at 1 or when nothing is hit.
    const float target = engine::LerpAngle(UprightOn(slopeGravityNormal), UprightOn(gravityNormal), height / 2);
    if (surfaces == 1) rate *= kSureTurnFactor;
    _rigidBody2DRotation = engine::LerpAngle(rigidBody2D()->Rotation(), target, rate);
}

void RVKCharacterController::ResolveSlopes() {
    if (!isGrounded()) return;
    const float walkLimit = engine::ToRadians(slopeWalkLimit);
    const Vec2 normal = collisionState.groundNormal;
    // Measured against gravity and not the world's axes, so a floor at right angles to gravity has
    // angle 0.
    collisionState.slopeAngle = std::abs(std::atan2(normal.y, normal.x) - gravityAngle);
    collisionState.slopeFriction = engine::InverseLerp(0, walkLimit, collisionState.slopeAngle);

    // With the limits at 45 degrees and 0.5, sliding starts at 22.5 degrees; a slope of 30 gives
    // (30 - 22.5) / 22.5, about 0.33.
    const float sliding = engine::InverseLerp(slopeSlideLimit * walkLimit, walkLimit, collisionState.slopeAngle);
    gravityScale *= engine::Clamp01(slopeSlideCurve.At(sliding)) * defaultGravityScaleGrounded;

    const Vec2 downhill = engine::Dot(_transformRight, gravityNormal) < 0 ? _transformRight : -_transformRight;
    // Input against the downhill direction is a climb, and only that is slowed. At 30 of 45
    // degrees, a curve that returns its input leaves a third of the speed.
    if (engine::Dot(engine::Rotated(inputVelocity, UprightOn(gravityNormal)), downhill) < 0) {
        inputVelocity.x *= 1 - engine::Clamp01(slopeSlideCurve.At(collisionState.slopeFriction));
    }
}

void RVKCharacterController::ResolveVelocity() {
    // In body axes x runs along the hero's feet, so walking speed can be changed apart from
    // vertical motion.
    Vec2 carried = ToBodyAxes(rigidbodyVelocity);
    const bool turnedAround = inputDirection.x != lastInputDirection.x;
    if (turnedAround) carried.x = 0;
    carried.x *= isGrounded() ? horizontalAccelerationGrounded : horizontalAccelerationUngrounded;

    const bool standing = isGrounded() && !turnedAround && inputVelocity.x == 0;
    const bool justStopped = lastInputVelocity.x != 0;
    const bool walkable = collisionState.slopeAngle <= engine::ToRadians(slopeWalkLimit);
    // Stops the hero dead, vertical part included, when it stands without input. On a slope beyond
    // slopeWalkLimit this happens only in the step after the input ends, so that the hero can
    // slide afterwards.
    if (standing && (justStopped || walkable)) carried = {};

    rigidbodyVelocity = FromBodyAxes(carried) * airResistance;
}

void RVKCharacterController::Integrate() {
    const Vec2 acceleration = Vec2(inputVelocity.x, 0) + gravityNormal * jumpVelocity + addedForce +
                              engine::Physics::Gravity() * gravityScale;
    rigidbodyVelocity += acceleration * StepTime();
    // Must precede the two calls below, because it shifts both lastPosition and the target
    // rotation.
    AddPlatformCarry();
    rigidBody2D()->MoveTo(lastPosition + rigidbodyVelocity);
    rigidBody2D()->TurnTo(_rigidBody2DRotation);
}

void RVKCharacterController::AddPlatformCarry() {
    for (const OccupiedPlatform& entry : _occupiedPlatforms) {
        if (!entry.platform) continue;
        float angularSpeed = 0;
        // The carry goes into the position and not the velocity, so it neither builds up from step
        // to step nor shows in velocity().
        lastPosition += entry.platform->MoveCharacter(*this, angularSpeed) * StepTime();
        _rigidBody2DRotation += angularSpeed * StepTime();
    }
}

}  // namespace Ruvek
