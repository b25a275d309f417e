/*
 * Catches a hero and eases it to a target. ReparentCharacter stores the hero and cuts its input
 * and simulation, while OnLateFrame moves it only if reparent is on, so a caught hero waits in
 * place until then.
 */
#include "scripting/animation/animation_reparent.h"

#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {

RUVEK_REGISTER(AnimationReparent);

void AnimationReparent::Describe(engine::Type<AnimationReparent>& type) {
    type.Field("character", &AnimationReparent::character)
        .Field("target", &AnimationReparent::target)
        .Field("reparent", &AnimationReparent::reparent)
        .Field("speed", &AnimationReparent::speed)
        .Operation("ReparentCharacter", &AnimationReparent::ReparentCharacter);
}

void AnimationReparent::ReparentCharacter(engine::Ref<engine::Collider> collider) {
    // A zone hears crates and platforms too; only a hero can be taken.
    const auto hero = collider ? collider->GetOnBody<RVKCharacterController>() : nullptr;
    if (!hero) return;
    character = hero;
    character->SetInputControled(false);
    character->simulate = false;
}

void AnimationReparent::OnLateFrame() {
    // The target is not tested here, so it must be set by the time both conditions hold.
    if (!reparent || !character) return;
    engine::Node& hero = character->GetNode();
    // At speed 10, a frame of 0.02 seconds closes 0.2 of the gap: with a resting target, a
    // distance of 1 becomes 0.8 and then 0.64.
    const float step = engine::Clock::Delta() * speed;
    hero.SetPosition(engine::Lerp(hero.Position(), target->Position(), step));
    hero.SetLocalScale(engine::Lerp(hero.LocalScale(), target->LocalScale(), step));
}

}  // namespace Ruvek
