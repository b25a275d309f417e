/*
 * Starts a special idle animation on the hero when a scene runs the operation. The hero is looked
 * up through the collider's body, so a null collider or another body does nothing.
 */
#include "scripting/triggers/piss_trigger.h"

#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "hero/animation/rvk_animation_controller.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {

RUVEK_REGISTER(PissTrigger);

void PissTrigger::Describe(engine::Type<PissTrigger>& type) {
    type.Operation("Piss", &PissTrigger::Piss);
}

void PissTrigger::Piss(engine::Ref<engine::Collider> collider) {
    if (const auto hero = collider ? collider->GetOnBody<RVKCharacterController>() : nullptr)
        hero->rvkAnimationController->Idle(IDLE_TYPE::PISS);
}

}  // namespace Ruvek
