/*
 * Fades a set of drawers between two alphas with a single tween that runs forwards to show and
 * backwards to hide. Show and Hide go through SetState, which records the request and starts the
 * tween; each update comes back to Apply, which writes the alpha and switches the root node. Init
 * builds the tween on first need, so requests and OnStart share one.
 */
#include "scripting/relays/visibility_trigger.h"

#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/sprite_drawer.h"

namespace Ruvek {

RUVEK_REGISTER(VisibilityTrigger);

void VisibilityTriggerTarget::Describe(engine::Type<VisibilityTriggerTarget>& type) {
    type.Field("root", &VisibilityTriggerTarget::root)
        .Field("meshFilters", &VisibilityTriggerTarget::meshFilters)
        .Field("spritesRenderers", &VisibilityTriggerTarget::spritesRenderers)
        .Field("svgRenderers", &VisibilityTriggerTarget::svgRenderers);
}

void VisibilityTrigger::Describe(engine::Type<VisibilityTrigger>& type) {
    type.Field("target", &VisibilityTrigger::target)
        .Field("visibleOnAwake", &VisibilityTrigger::visibleOnAwake)
        .Field("minAlpha", &VisibilityTrigger::minAlpha)
        .Field("maxAlpha", &VisibilityTrigger::maxAlpha)
        .Field("easing", &VisibilityTrigger::easing)
        .Field("duration", &VisibilityTrigger::duration)
        .Field("blockingCollider", &VisibilityTrigger::blockingCollider)
        .Operation("Show", &VisibilityTrigger::Show)
        .Operation("Hide", &VisibilityTrigger::Hide)
        .Operation("ForceShow", &VisibilityTrigger::ForceShow)
        .Operation("ForceHide", &VisibilityTrigger::ForceHide)
        .Operation("SetState", &VisibilityTrigger::SetState);
}

void VisibilityTriggerTarget::SetAlpha(float alpha) const {
    const auto fade = [alpha](const auto& drawers) {
        for (const auto& drawer : drawers) {
            if (drawer) drawer->color.a = alpha;
        }
    };
    fade(meshFilters);
    fade(spritesRenderers);
    fade(svgRenderers);
}

void VisibilityTrigger::OnStart() {
    Apply(visibleOnAwake ? 1 : 0);
    if (blockingCollider) blockingCollider->SetEnabled(visibleOnAwake);
    Init();
    // Puts the tween at its end to match what Apply has just shown, so that a first Hide runs back
    // from fully shown.
    if (visibleOnAwake) tween->SetNormalizedProgress(1);
}

void VisibilityTrigger::Init() {
    if (tween) return;
    tween.emplace(*this, duration, easing);
    tween->OnUpdate = [this](TinyTween& fade) { Apply(fade.easingProgress()); };
    tween->target = this;
    tween->Stop();
}

void VisibilityTrigger::SetState(VisibilityState newState) {
    // Repeating the current request changes nothing, even in mid-fade.
    if (std::exchange(requested, newState) == newState) return;
    Init();
    // NONE is only recorded: a running fade goes on, and the next SHOW or HIDE counts as a change
    // even if it repeats the last one.
    if (newState == VisibilityState::NONE) return;
    tween->direction = newState == VisibilityState::SHOW;
    // A tween without length never leaves its start.
    if (tween->duration <= 0) return JumpTo(tween->direction ? 1 : 0);
    tween->Play();
}

void VisibilityTrigger::Show() {
    SetState(VisibilityState::SHOW);
    if (blockingCollider) blockingCollider->SetEnabled(true);
}

void VisibilityTrigger::Hide() {
    SetState(VisibilityState::HIDE);
    if (blockingCollider) blockingCollider->SetEnabled(false);
}

void VisibilityTrigger::ForceShow() {
    Show();
    // SetState returns early if SHOW was already requested, so the jump here is what cuts short a
    // fade still running. The tween exists by now, as any request but NONE has passed through
    // Init.
    JumpTo(1);
}

void VisibilityTrigger::ForceHide() {
    Hide();
    JumpTo(0);
}

void VisibilityTrigger::JumpTo(float end) {
    tween->Stop();
    tween->SetNormalizedProgress(end);
    // Apply expects an eased value, as it gets from OnUpdate, so the curve is read at the end
    // point.
    Apply(tween->easing.At(end));
}

void VisibilityTrigger::Apply(float shown) {
    if (target.root && shown > 0 && maxAlpha != 0) target.root->SetActive(true);
    // With `minAlpha` at 0.2 the root stays on, because the hidden drawers are still faintly
    // visible.
    if (target.root && shown <= 0 && minAlpha == 0) target.root->SetActive(false);
    target.SetAlpha(engine::Lerp(minAlpha, maxAlpha, shown));
}

}  // namespace Ruvek
