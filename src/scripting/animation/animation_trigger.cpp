/*
 * Starts animator fades from collider overlaps. One component follows a single collider: it tests
 * for an overlap on waking and then goes by the begin and end callbacks. The other accepts any
 * collider and fires once. Both take the name of the animator state from a clip.
 */
#include "scripting/animation/animation_trigger.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "visuals/geometry/physics_2d_utils.h"

namespace Ruvek {

RUVEK_REGISTER(AnimationTrigger);
RUVEK_REGISTER(KufrTrigger);

void AnimationTrigger::Describe(engine::Type<AnimationTrigger>& type) {
    type.Field("triggerCollider", &AnimationTrigger::triggerCollider)
        .Field("target", &AnimationTrigger::target)
        .Field("onAwakeAnimation", &AnimationTrigger::onAwakeAnimation)
        .Field("onEnterAnimation", &AnimationTrigger::onEnterAnimation)
        .Field("onExitAnimation", &AnimationTrigger::onExitAnimation)
        .Field("awakeDuration", &AnimationTrigger::awakeDuration)
        .Field("enterDuration", &AnimationTrigger::enterDuration)
        .Field("exitDuration", &AnimationTrigger::exitDuration)
        .Field("insideCollider", &AnimationTrigger::insideCollider);
}

void KufrTrigger::Describe(engine::Type<KufrTrigger>& type) {
    type.Field("animator", &KufrTrigger::animator)
        .Field("clip", &KufrTrigger::clip)
        .Field("played", &KufrTrigger::played);
}

void AnimationTrigger::OnWake() {
    insideCollider = Physics2DUtils::Overlaps(*triggerCollider, *Get<engine::Collider>());
    FadeTo(onAwakeAnimation, awakeDuration);
    // Treats a collider that is already inside as if it had just entered. It comes after the
    // waking fade so that the enter fade is the later request.
    if (insideCollider) OnOverlapBegin(*triggerCollider);
}

void AnimationTrigger::OnOverlapBegin(engine::Collider& other) {
    if (triggerCollider != &other) return;
    insideCollider = true;
    FadeTo(onEnterAnimation, enterDuration);
}

void AnimationTrigger::OnOverlapEnd(engine::Collider& other) {
    if (triggerCollider != &other) return;
    insideCollider = false;
    FadeTo(onExitAnimation, exitDuration);
}

void AnimationTrigger::FadeTo(const engine::Ref<engine::Clip>& clip, float seconds) const {
    // An empty clip means no fade for that event, so the target is used only when a clip is set.
    if (clip) target->FadeTo(clip->Name(), seconds);
}

void KufrTrigger::OnOverlapBegin(engine::Collider&) {
    constexpr float kFadeSeconds = 0.1f;
    // The exchange marks the trigger as played and returns the old value, so a second touch finds
    // true and does nothing. If played is set beforehand, the clip does not start at all.
    if (!std::exchange(played, true)) animator->FadeTo(clip->Name(), kFadeSeconds);
}

}  // namespace Ruvek
