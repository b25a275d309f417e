/*
 * Turns the wheel in two stages: a frame moves `directionAngle` by the finger's speed or by what
 * is left of the spin, then `_rotation` follows as far as the limits and the allowed direction let
 * it. The physics step slows and snaps a wheel that is not held, so `velocity` is shared between
 * the two loops. The finger is measured through `targetCamera`, and taking a camera drops both
 * hold and speed.
 */
#include "platforms/rotation/rotate_with_finger.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "hero/input/camera_raycast.h"
#include "hero/input/player_cursor.h"

namespace Ruvek {
namespace {

using engine::Vec2;

/// Degrees a second for each unit that the cursor is held to the right of its press.
constexpr float kCursorGain = -100;

}  // namespace

RUVEK_REGISTER(RotateWithFinger);

void RotateWithFinger::Describe(engine::Type<RotateWithFinger>& type) {
    type.Base<FingerRotator>()
        .Field("allowedDirection", &RotateWithFinger::allowedDirection)
        .Field("rotationSpeed", &RotateWithFinger::rotationSpeed)
        .Field("blockMinEvents", &RotateWithFinger::blockMinEvents)
        .Field("blockMaxEvents", &RotateWithFinger::blockMaxEvents)
        .Field("onSpeedChanged", &RotateWithFinger::onSpeedChanged)
        .Field("wrongDirection", &RotateWithFinger::wrongDirection)
        .Field("dragBegin", &RotateWithFinger::dragBegin)
        .Field("dragEnd", &RotateWithFinger::dragEnd)
        .Operation("stopAutorotation", &RotateWithFinger::stopAutorotation)
        .Operation("BlockMinEvents", &RotateWithFinger::BlockMinEvents)
        .Operation("BlockMaxEvents", &RotateWithFinger::BlockMaxEvents);
}

void RotateWithFinger::stopAutorotation() {
    if (tweener) tweener->Stop();
}

void RotateWithFinger::OnBeginDrag(const engine::Pointer& pointer) {
    // This comes before `Grab` because taking a camera clears the hold.
    if (!targetCamera) TakeMainCamera();
    if (!Grab(pointer)) return;
    fingerDownPos = pointer.position;
    dragBegin();
}

void RotateWithFinger::OnEndDrag(const engine::Pointer& pointer) {
    if (LetGo(pointer)) dragEnd();
}

void RotateWithFinger::OnEnable() {
    TakeMainCamera();
}

void RotateWithFinger::OnFrame() {
    const float startingSpeed = velocity;
    if (!targetCamera) TakeMainCamera();

    if (FollowsFinger()) {
        velocity = FingerSpeed();
        Spin(rotationHoldingSpeed);
        directionAngle = ClampToLimits(directionAngle);
    } else if (std::abs(velocity) < kLeastSpeed) {
        velocity = 0;
    } else {
        Spin(rotationSpeed);
    }

    if (const float angle = directionAngle - initialAngle; angle != _rotation) TurnTo(StopAtLimits(angle));
    if (velocity != startingSpeed) onSpeedChanged(velocity);
    engine::Node& node = GetNode();
    if (const Shown now{node.PlacementVersion(), _rotation}; shown != now) {
        shown = now;
        node.SetAngle(_rotation);
    }
}

void RotateWithFinger::OnPhysicsStep() {
    if (hold.IsHeld()) return;
    // The rate applies per step: at 0.135, a spin of 300 falls to 40.5 and then to about 5.5.
    velocity *= decelerationRate;
    // With `snapAngle` 45 and dampening 0.9, an angle of 50 is 5 over its multiple and takes 4.5
    // off the speed.
    if (Snaps()) velocity -= engine::Wrap(directionAngle, snapAngle) * snapDampening;
}

Vec2 RotateWithFinger::ArmTo(Vec2 screenPoint) const {
    return Vec2(CameraRaycast::ScreenToWorld(*targetCamera, screenPoint, GetNode())) - GetNode().Position2D();
}

Vec2 RotateWithFinger::TapPoint(const engine::Pointer& pointer) const {
    return Vec2(pointer.PressCamera()->ScreenToWorld(engine::ToVec3(pointer.position)));
}

void RotateWithFinger::TakeMainCamera() {
    targetCamera = engine::Camera::Main();
    hold.Clear();
    velocity = 0;
}

float RotateWithFinger::FingerSpeed() {
    // The offset from the press sets a speed, not an angle: 2 units to the right ask for -200
    // degrees a second for as long as the cursor stays there.
    if (*PlayerCursor::active) return (ArmTo(hold.Position()).x - ArmTo(fingerDownPos).x) * kCursorGain;
    // The turn is taken even if no time has passed, so what the finger does while the clock stands
    // still is dropped rather than saved up.
    const float turn = TakeFingerTurn();
    const float seconds = engine::Clock::Delta();
    return seconds == 0 ? 0 : turn / seconds;
}

void RotateWithFinger::Spin(float topSpeed) {
    // Only the motion is capped. `velocity` keeps its full value, so a finger at 500 turns the
    // wheel at 200 but lets go of it at 500, where `rotationSpeed` becomes the cap.
    directionAngle += engine::Clamp(velocity, -topSpeed, topSpeed) * engine::Clock::Delta();
}

void RotateWithFinger::TurnTo(float angle) {
    const bool forbidden = (allowedDirection == Direction::CW && angle > _rotation) ||
                           (allowedDirection == Direction::CCW && angle < _rotation);
    if (!forbidden) return ChangeAngle(angle);
    // `directionAngle` is not put back, so the finger must undo its wrong turn before the wheel
    // moves again.
    velocity = 0;
    wrongDirection(_rotation);
}

float RotateWithFinger::StopAtLimits(float angle) {
    const auto stopAt = [&](float limit, bool reached, bool& wasReached, bool silent,
                            const engine::Event<float>& event) {
        if (reached) {
            velocity = 0;
            angle = limit;
        }
        // The exchange comes first so that the state is stored even when silent. A limit reached
        // in silence is therefore not announced later, until it has been left and reached again.
        if (!std::exchange(wasReached, reached) && reached && !silent) event(limit);
    };
    if (limitMinAngle) stopAt(minAngle, angle <= minAngle, blockMinTrigger, blockMinEvents, minAngleReached);
    if (limitMaxAngle) stopAt(maxAngle, angle >= maxAngle, blockMaxTrigger, blockMaxEvents, maxAngleReached);
    return angle;
}

}  // namespace Ruvek
