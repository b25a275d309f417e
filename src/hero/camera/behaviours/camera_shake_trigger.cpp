/*
 * Runs each shake as a routine that writes a new random jolt into the active camera behaviour's
 * `offset` every frame, then clears it. The count of running shakes tells `CutOff` whether there
 * is a jolt to take back when the node goes away.
 */
#include "hero/camera/behaviours/camera_shake_trigger.h"

#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/scene/clock.h"
#include "hero/camera/behaviours/abstract_camera_behaviour.h"
#include "hero/camera/camera_controller.h"

namespace Ruvek {
namespace {

void SetJolt(engine::Vec2 offset) {
    const engine::Ref<CameraController> rig = CameraController::instance();
    // Replaces the offset and does not add to it, so overlapping shakes grow no stronger.
    if (rig && rig->activeBehavior()) rig->activeBehavior()->offset = offset;
}

}  // namespace

RUVEK_REGISTER(CameraShakeTrigger);

void CameraShakeTrigger::Describe(engine::Type<CameraShakeTrigger>& type) {
    type.Field("duration", &CameraShakeTrigger::duration)
        .Field("intensity", &CameraShakeTrigger::intensity)
        .Operation("ShakeCamera", &CameraShakeTrigger::ShakeCamera);
}

void CameraShakeTrigger::ShakeCamera() {
    if (GetNode().IsActive()) StartRoutine(Shake());
}

engine::Routine CameraShakeTrigger::Shake() {
    ++shakesRunning;
    for (float elapsed = 0; elapsed < duration;) {
        // Counted before the wait: a duration of 0.5 at 0.25 seconds a frame gives two jolts, and
        // a duration of 0 gives none.
        elapsed += engine::Clock::Delta();
        // The direction has length 1 in space; dropping its depth can only shorten it, so
        // `intensity` is the upper limit.
        SetJolt(engine::Vec2(engine::Normalized(engine::Random::InSphere())) * intensity);
        co_await engine::EndOfFrame();
    }
    SetJolt({});
    --shakesRunning;
}

void CameraShakeTrigger::CutOff() {
    // Zeroing the count makes a second call harmless, and a trigger with no shake running leaves
    // another's jolt alone.
    if (std::exchange(shakesRunning, 0) > 0) SetJolt({});
}

}  // namespace Ruvek
