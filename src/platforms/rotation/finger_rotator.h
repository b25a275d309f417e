#pragma once

#include <optional>

#include "core/tween/tiny_tween.h"
#include "engine/ui/events/handlers.h"
#include "platforms/dragging/pointer_hold.h"
#include "platforms/rotation/limited_rotator.h"

namespace Ruvek {

/// What the wheel in the world and the dial on the screen share. A drag round the centre drives `directionAngle`,
/// from which the shown `_rotation` follows; a tap wobbles the picture.
class FingerRotator : public LimitedRotator, public engine::PressHandler, public engine::DragHandler {
public:
    static void Describe(engine::Type<FingerRotator>& type);

    /// Stops any spin and eases there from the present angle.
    void RotateTo(float angle);
    void SetProgress(float progress) { RotateTo(AngleAt(progress)); }
    void Moveable(bool value) { moveable = value; }

    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;

    bool snap = false;
    float snapAngle = 45;
    float snapDampening = 0.9f;
    /// The most degrees a second by which it follows the finger.
    float rotationHoldingSpeed = 200;
    /// The share of its spin that it keeps: a wheel over one physics step, a dial over one second.
    float decelerationRate = 0.135f;
    bool moveable = true;
    /// What a tap wobbles, and by how many degrees.
    engine::Ref<engine::Node> graphics;
    float tapEffectStrength = 10;
    bool invokeAngleChangedOnStart = true;

    engine::Event<float> onAngleChanged;
    engine::Event<float> onProgresssChanged;
    /// These two carry the limit, and are not raised again until it has been left.
    engine::Event<float> minAngleReached;
    engine::Event<float> maxAngleReached;

    float directionAngle = 0;
    float velocity = 0;

protected:
    /// A free spin slower than this stops.
    static constexpr float kLeastSpeed = 0.1f;

    FingerRotator(float turnSeconds, bool unscaledTime) : turnSeconds(turnSeconds), unscaledTime(unscaledTime) {}

    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { hold.Clear(); }

    /// From the centre to a screen point, in the units that this rotator lives in.
    virtual engine::Vec2 ArmTo(engine::Vec2 screenPoint) const = 0;
    /// Where a press or release counts as being, to tell a tap from a drag.
    virtual engine::Vec2 TapPoint(const engine::Pointer& pointer) const = 0;

    // These say whether the event counted.
    bool Grab(const engine::Pointer& pointer);
    bool LetGo(const engine::Pointer& pointer);

    bool FollowsFinger() const { return hold.IsHeld() && moveable; }
    /// The degrees by which the finger has gone round since the last call.
    float TakeFingerTurn();
    bool Snaps() const { return snap && snapAngle > 0; }
    /// Sets `_rotation` and tells the listeners.
    void ChangeAngle(float angle);

    PointerHold hold;
    std::optional<TinyTween> tweener;
    /// The node's angle in the scene, which is taken off `directionAngle`.
    float initialAngle = 0;
    bool blockMinTrigger = false;
    bool blockMaxTrigger = false;

private:
    engine::Routine ClickCoroutine();

    const float turnSeconds;
    const bool unscaledTime;

    float rotateFromAngle = 0;
    float rotateToAngle = 0;
    engine::Vec2 directionNormalizedLast;
    std::optional<engine::Vec2> pointerDownPosition;
    float graphicsStartRotation = 0;
    engine::RoutineHandle wobbling;
};

}  // namespace Ruvek
