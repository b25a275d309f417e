/*
 * Adds a steady pull to the finger wheel and raises `onSpringHit` when it has run back from far
 * enough. The pull goes into `directionAngle` before the base class's frame, which then applies it
 * like any other turn.
 */
#include "platforms/rotation/rotate_with_finger_auto.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"

namespace Ruvek {
namespace {

constexpr float kHitDegrees = 0.5f;

}  // namespace

RUVEK_REGISTER(RotateWithFingerAuto);

void RotateWithFingerAuto::Describe(engine::Type<RotateWithFingerAuto>& type) {
    type.Base<RotateWithFinger>()
        .Field("autoSpeed", &RotateWithFingerAuto::autoSpeed)
        .Field("springTolerance", &RotateWithFingerAuto::springTolerance)
        .Field("onSpringHit", &RotateWithFingerAuto::onSpringHit);
}

void RotateWithFingerAuto::OnDrag(const engine::Pointer& pointer) {
    RotateWithFinger::OnDrag(pointer);
    springRunning = false;
}

void RotateWithFingerAuto::OnFrame() {
    if (!hold.IsHeld()) directionAngle += autoSpeed * engine::Clock::Delta();
    directionAngle = ClampToLimits(directionAngle);
    // This still sees the `_rotation` of the frame before, as the base class updates it
    // afterwards.
    WatchSpring();
    RotateWithFinger::OnFrame();
}

void RotateWithFingerAuto::WatchSpring() {
    const bool runsDown = autoSpeed < 0;
    const float wound = AngleAt(springTolerance);
    // With limits 0 and 360, a tolerance of 0.5 and a negative speed, 180 or more arms it, and
    // coming within half a degree of 0 fires it once.
    if (runsDown ? _rotation >= wound : _rotation <= wound) springRunning = true;

    if (!springRunning || std::abs(_rotation - (runsDown ? minAngle : maxAngle)) > kHitDegrees) return;
    springRunning = false;
    onSpringHit();
}

}  // namespace Ruvek
