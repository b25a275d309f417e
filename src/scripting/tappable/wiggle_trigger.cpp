/*
 * Swings a node around its waking angle with a tween that is built once and restarted for each
 * wiggle. WobbleOnTapEffect adds the trigger: while enabled, it listens to finger presses and
 * wiggles on those that hit its collider.
 */
#include "scripting/tappable/wiggle_trigger.h"

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "hero/input/camera_raycast.h"

namespace Ruvek {

RUVEK_REGISTER(WiggleTrigger);
RUVEK_REGISTER(WobbleOnTapEffect);

void WiggleTrigger::Describe(engine::Type<WiggleTrigger>& type) {
    type.Field("easing", &WiggleTrigger::easing)
        .Field("duration", &WiggleTrigger::duration)
        .Field("angle", &WiggleTrigger::angle)
        .Field("startRotation", &WiggleTrigger::startRotation)
        .Operation("Wiggle", &WiggleTrigger::Wiggle);
}

void WobbleOnTapEffect::Describe(engine::Type<WobbleOnTapEffect>& type) {
    type.Base<WiggleTrigger>();
}

void WiggleTrigger::OnWake() {
    startRotation = GetNode().Angle();
    tween.emplace(*this, duration, easing);
    // The curve scales `angle`: with 45, a value of 0.5 turns the node 22.5 degrees from its
    // start. Both are read on each update, whereas `duration` was handed over on waking.
    tween->OnUpdate = [this](TinyTween& turn) { GetNode().SetAngle(startRotation + angle * turn.easingProgress()); };
    tween->target = this;
    tween->Stop();
}

void WiggleTrigger::Wiggle() {
    // Before waking there is no tween, and the call does nothing.
    if (tween) tween->Restart();
}

void WobbleOnTapEffect::OnEnable() {
    engine::Input::OnFingerDown().Listen(this, [this](int, engine::Vec2 position) {
        // The event reports presses anywhere on the screen, so each one is tested against this
        // node's collider, which must exist.
        if (CameraRaycast::Raycast(position, *Get<engine::Collider>())) Wiggle();
    });
}

void WobbleOnTapEffect::OnDisable() {
    engine::Input::OnFingerDown().Forget(this);
}

}  // namespace Ruvek
