/*
 * Eases a node between two scales with a single tween that runs either way. Waking sets the first
 * scale and builds the tween. From then on a new state only sets the direction and plays it, and
 * each update writes the mixed scale to the target.
 */
#include "visuals/helpers/scale_trigger.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(ScaleTrigger);

void ScaleTrigger::Describe(engine::Type<ScaleTrigger>& type) {
    type.Field("target", &ScaleTrigger::target)
        .Field("scaleOnAwake", &ScaleTrigger::scaleOnAwake)
        .Field("playOnAwake", &ScaleTrigger::playOnAwake)
        .Field("minScale", &ScaleTrigger::minScale)
        .Field("maxScale", &ScaleTrigger::maxScale)
        .Field("easing", &ScaleTrigger::easing)
        .Field("duration", &ScaleTrigger::duration)
        .Operation("Grow", &ScaleTrigger::Grow)
        .Operation("Shrink", &ScaleTrigger::Shrink)
        .Operation("ChangeScale", &ScaleTrigger::ChangeScale)
        .Property("state", &ScaleTrigger::state, &ScaleTrigger::SetState);
}

void ScaleTrigger::OnWake() {
    ChangeScale(scaleOnAwake ? maxScale : minScale);
    tween.emplace(*this, duration, easing);
    tween->OnUpdate = [this](TinyTween& change) { OnTweenUpdate(change); };
    tween->Stop();
    tween->target = this;
    // The tween has to stand at its far end to match `maxScale`, so that a Shrink has the whole
    // way to run back.
    if (scaleOnAwake) tween->progress = duration;
    if (playOnAwake) tween->Play();
}

void ScaleTrigger::SetState(ScaleState newState) {
    // The exchange stores the new state even when nothing is played. NONE leaves a running tween
    // as it is.
    if (std::exchange(_state, newState) == newState || newState == ScaleState::NONE || !tween) return;
    tween->direction = newState == ScaleState::GROW;
    tween->Play();
}

void ScaleTrigger::OnTweenUpdate(const TinyTween& change) {
    ChangeScale(engine::Mix(minScale, maxScale, change.easingProgress()));
}

void ScaleTrigger::ChangeScale(engine::Vec2 scale) {
    if (target) target->SetLocalScale({scale, 1});
}

}  // namespace Ruvek
