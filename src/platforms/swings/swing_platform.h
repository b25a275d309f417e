#pragma once

#include "engine/ui/events/handlers.h"
#include "platforms/dragging/pointer_hold.h"
#include "platforms/one_way_platform.h"

namespace Ruvek {

/// A pendulum that starts out hanging straight below its joint. Walking on it pushes it, and a pointer can take it
/// round the joint. Its body's `mass` scales the pull of gravity, and its `drag` is the share of speed lost each step.
class SwingPlatform : public OneWayPlatform, public engine::PressHandler, public engine::DragHandler {
public:
    static void Describe(engine::Type<SwingPlatform>& type);

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override { hold.Follow(pointer, moveable); }
    void OnPointerUp(const engine::Pointer& pointer) override { hold.End(pointer); }

    bool moveable = true;
    engine::Ref<engine::Node> jointTransform;
    /// Turns the platform to face the joint, plus `angle` degrees.
    bool rotate = false;
    float angle = -90;
    float walkForce = 5;
    /// How tightly it follows the pointer.
    float touchForce = 5;
    /// Keeps `swingRotation` between the two, which are in degrees.
    bool limitAngle = false;
    float minAngle = 0;
    float maxAngle = 360;
    /// The first time it has gone all the way round, either way.
    engine::Event<> onTrigger360;

    /// Round the joint, in radians from +x, never wrapped.
    float swingRotation = kHanging;
    float angularVelocity = 0;

private:
    static constexpr float kHanging = -engine::kPi / 2;

    void OnWake() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    float TouchRotation() const;
    void SwingFreely();
    void StopAtLimits();
    void RequestPose();

    PointerHold hold;
    float jointRadius = 0;
    float startRotation = 0;
    float lastTouchRotation = 0;
    /// The pointer's whole turn since the press.
    float touchAngleDifference = 0;
    bool triggered360 = false;
};

}  // namespace Ruvek
