/*
 * Answers the two static events of `BarkTrigger` for as long as the component is enabled. A full
 * bark sends a wave through the camera, fires the animator's trigger and then raises `onBark`; the
 * other kind raises only its own event. Scenes can also call both directly as operations, without
 * going through the events.
 */
#include "hero/camera/bark_effect.h"

#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "hero/camera/bark_trigger.h"
#include "hero/camera/camera_controller.h"

namespace Ruvek {

RUVEK_REGISTER(BarkEffect);

void BarkEffect::Describe(engine::Type<BarkEffect>& type) {
    type.Field("barkLayerMask", &BarkEffect::barkLayerMask)
        .Field("effectCurve", &BarkEffect::effectCurve)
        .Field("barkEffectAnimation", &BarkEffect::barkEffectAnimation)
        .Field("duration", &BarkEffect::duration)
        .Field("onBark", &BarkEffect::onBark)
        .Field("onBarkWithoutEffect", &BarkEffect::onBarkWithoutEffect)
        .Operation("Bark", &BarkEffect::Bark)
        .Operation("BarkWithoutEffect", &BarkEffect::BarkWithoutEffect);
}

void BarkEffect::Bark(engine::Ref<engine::Node> target) {
    // `target` is moved away here, so nothing further down may use it.
    CameraController::BarkEffect(duration, effectCurve, {}, std::move(target));
    if (barkEffectAnimation) barkEffectAnimation->Fire("bark");
    onBark();
}

void BarkEffect::BarkWithoutEffect(engine::Ref<engine::Node>) {
    onBarkWithoutEffect();
}

void BarkEffect::OnEnable() {
    BarkTrigger::barkDelegate->Listen(this, &BarkEffect::Bark);
    BarkTrigger::barkWithoutEffectDelegate->Listen(this, &BarkEffect::BarkWithoutEffect);
}

void BarkEffect::OnDisable() {
    // The events are static and outlive this component, so each `Listen` in `OnEnable` needs its
    // `Forget` here; otherwise a disabled component would go on barking.
    BarkTrigger::barkDelegate->Forget(this);
    BarkTrigger::barkWithoutEffectDelegate->Forget(this);
}

}  // namespace Ruvek
