/*
 * Swings a platform round a joint, with one angle in radians and its speed as the whole state of
 * the motion. During a hold, the frame hook adds up how far the pointer has gone round the joint,
 * and the physics step turns that into a speed. Without one, riders and gravity change the speed
 * instead. Either way the step then moves the angle, applies the limits and requests the pose
 * before the base class takes its own step.
 */
#include "platforms/swings/swing_platform.h"

#include "core/utils/maths.h"
#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/scene/clock.h"
#include "hero/input/touch_2d_raycaster.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {

using engine::Vec2;

RUVEK_REGISTER(SwingPlatform);

void SwingPlatform::Describe(engine::Type<SwingPlatform>& type) {
    type.Base<OneWayPlatform>()
        .Field("moveable", &SwingPlatform::moveable)
        .Field("jointTransform", &SwingPlatform::jointTransform)
        .Field("rotate", &SwingPlatform::rotate)
        .Field("angle", &SwingPlatform::angle)
        .Field("walkForce", &SwingPlatform::walkForce)
        .Field("touchForce", &SwingPlatform::touchForce)
        .Field("limitAngle", &SwingPlatform::limitAngle)
        .Field("minAngle", &SwingPlatform::minAngle)
        .Field("maxAngle", &SwingPlatform::maxAngle)
        .Field("onTrigger360", &SwingPlatform::onTrigger360);
}

void SwingPlatform::OnWake() {
    OneWayPlatform::OnWake();
    // Only the length of the arm comes from where the platform was placed; its angle starts from
    // `swingRotation`.
    jointRadius = engine::Distance(jointTransform->Position2D(), position());
}

void SwingPlatform::OnDisable() {
    hold.Clear();
}

void SwingPlatform::OnPointerDown(const engine::Pointer& pointer) {
    if (!hold.Begin(pointer, moveable)) return;
    Wake(engine::Hook::Frame);
    // The hold works with turns relative to the press, so grabbing the platform off its centre
    // does not make it jump: at first the goal equals the current angle.
    startRotation = swingRotation;
    lastTouchRotation = TouchRotation();
    touchAngleDifference = 0;
    angularVelocity = 0;
}

void SwingPlatform::OnFrame() {
    if (!hold.IsHeld()) return Rest(engine::Hook::Frame);
    const float currentTouchRotation = TouchRotation();
    // Summed in small steps because the angle of a direction jumps once a round, while
    // `swingRotation` runs on without wrapping.
    touchAngleDifference += Maths::AngleDifference(lastTouchRotation, currentTouchRotation);
    lastTouchRotation = currentTouchRotation;
}

float SwingPlatform::TouchRotation() const {
    const Vec2 worldTouchPosition(Touch2DRaycaster::ScreenToWorld(hold.Position(), GetNode()));
    return engine::ToRadians(engine::AngleOf(worldTouchPosition - jointTransform->Position2D()));
}

void SwingPlatform::OnPhysicsStep() {
    if (hold.IsHeld()) {
        // The speed is in proportion to the gap: with a `touchForce` of 5, lagging by 0.2 radians
        // gives 1 radian a second. On release the last speed remains, and the free swing goes on
        // from it.
        angularVelocity = (startRotation + touchAngleDifference - swingRotation) * touchForce;
    } else {
        SwingFreely();
    }
    swingRotation += angularVelocity * engine::Clock::kPhysicsStep;
    if (limitAngle) StopAtLimits();
    RequestPose();

    // Measured from hanging, so swinging to and fro does not add up to a round. The flag is set
    // only once this holds, and it keeps the event to a single time.
    const bool wentRound = std::abs(swingRotation - kHanging) > engine::ToRadians(engine::kFullTurn);
    if (wentRound && !std::exchange(triggered360, true)) onTrigger360();
    OneWayPlatform::OnPhysicsStep();
}

void SwingPlatform::SwingFreely() {
    for (const auto& rider : characters) {
        // Subtracted because a growing angle carries a hanging platform toward +x: a rider who
        // walks right pushes it to the left.
        if (rider) angularVelocity -= rider->inputVelocity.x * walkForce;
    }
    // Without an arm there is no length to divide by, so gravity and drag are both left out.
    if (jointRadius == 0) return;
    const engine::Body& body = *masterRigidBody;
    const Vec2 gravity = engine::Physics::Gravity();
    // The sine below vanishes when the platform hangs along gravity and otherwise pulls it back
    // there. With gravity at -90 degrees and the arm at 0, it is -1, which turns the arm downward.
    const float down = engine::ToRadians(engine::AngleOf(gravity * body.gravityScale));
    // For each step, not each second.
    const float angularAcceleration =
        engine::Length(gravity) * body.mass / jointRadius * std::sin(down - swingRotation);
    angularVelocity = (angularVelocity + angularAcceleration) * (1 - body.drag);
}

// The limits are measured like the angle itself, from +x, so hanging is -90 and not 270. Dropping
// the speed at a limit lets the next pull the other way act at once.
void SwingPlatform::StopAtLimits() {
    const float allowed = engine::Clamp(swingRotation, engine::ToRadians(minAngle), engine::ToRadians(maxAngle));
    if (allowed != swingRotation) angularVelocity = 0;
    swingRotation = allowed;
}

// Hanging, the way from the platform to the joint is 90 degrees, so an `angle` of -90 leaves the
// platform level at 0.
void SwingPlatform::RequestPose() {
    const Vec2 arm = engine::Direction(engine::ToDegrees(swingRotation)) * jointRadius;
    SetPosition(jointTransform->Position2D() + arm);
    // The short way round, or it would spin a whole turn where the facing angle wraps.
    if (rotate) SetRotation(rotation() + engine::AngleDifference(rotation(), engine::AngleOf(-arm) + angle));
}

}  // namespace Ruvek
