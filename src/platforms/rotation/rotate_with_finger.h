#pragma once

#include "platforms/rotation/finger_rotator.h"

namespace Ruvek {

/// A wheel in the world. A finger turns it by going round its centre, and the pad's cursor by being held to one side
/// of where it pressed. `velocity` is in degrees a second, and snapping pulls down to the multiple below.
class RotateWithFinger : public FingerRotator {
public:
    /// The way in which the angle may change.
    enum class Direction { BOTH, CCW, CW };

    static void Describe(engine::Type<RotateWithFinger>& type);

    RotateWithFinger() : FingerRotator(/*turnSeconds=*/1, /*unscaledTime=*/false) {}

    /// Ends a `RotateTo` where it has got to.
    void stopAutorotation();
    void BlockMinEvents(bool block) { blockMinEvents = block; }
    void BlockMaxEvents(bool block) { blockMaxEvents = block; }

    void OnBeginDrag(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override { hold.Follow(pointer, moveable); }
    void OnEndDrag(const engine::Pointer& pointer) override;

    Direction allowedDirection = Direction::BOTH;
    /// The most degrees a second of a free spin.
    float rotationSpeed = 300;
    bool blockMinEvents = false;
    bool blockMaxEvents = false;

    engine::Event<float> onSpeedChanged;
    /// With the unchanged angle, in every frame in which the finger is ahead of it the wrong way.
    engine::Event<float> wrongDirection;
    engine::Event<> dragBegin;
    engine::Event<> dragEnd;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    engine::Vec2 ArmTo(engine::Vec2 screenPoint) const override;
    engine::Vec2 TapPoint(const engine::Pointer& pointer) const override;

    void TakeMainCamera();
    float FingerSpeed();
    void Spin(float topSpeed);
    void TurnTo(float angle);
    float StopAtLimits(float angle);

    engine::Ref<engine::Camera> targetCamera;
    engine::Vec2 fingerDownPos;

    /// The node's placement before its angle was last set, and that angle. While neither changes, nothing has moved the
    /// node since, and setting the angle again would do nothing.
    struct Shown {
        unsigned placement;
        float angle;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown;
};

}  // namespace Ruvek
