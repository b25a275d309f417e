#pragma once

#include "platforms/rotation/finger_rotator.h"

namespace Ruvek {

/// A dial on an overlay canvas, which turns while game time is frozen too. With a pad plugged in, or on a television
/// box, left and right step it instead of the finger. `velocity` is in degrees a frame while held and a second while
/// free; it snaps to the nearest.
class RotateUI : public FingerRotator {
public:
    static void Describe(engine::Type<RotateUI>& type);

    RotateUI() : FingerRotator(/*turnSeconds=*/0.25f, /*unscaledTime=*/true) {}

    void OnBeginDrag(const engine::Pointer& pointer) override { Grab(pointer); }
    void OnDrag(const engine::Pointer& pointer) override { hold.Follow(pointer, moveable); }
    void OnEndDrag(const engine::Pointer& pointer) override;

private:
    void OnFrame() override;

    engine::Vec2 ArmTo(engine::Vec2 screenPoint) const override { return screenPoint - GetNode().Position2D(); }
    engine::Vec2 TapPoint(const engine::Pointer& pointer) const override { return ArmTo(pointer.position); }

    void FollowFinger();
    void SpinFreely();
    void StepByPad();
    void TurnTo(float angle);
};

}  // namespace Ruvek
