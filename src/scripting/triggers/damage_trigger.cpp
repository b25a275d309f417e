/*
 * Pushes the referenced character along the contact normal, scaled by `force`, when a contact
 * begins. Contacts with colliders other than the one on the character's own node are ignored.
 */
#include "scripting/triggers/damage_trigger.h"

#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {

RUVEK_REGISTER(DamageTrigger);

void DamageTrigger::Describe(engine::Type<DamageTrigger>& type) {
    type.Field("force", &DamageTrigger::force).Field("characterController", &DamageTrigger::characterController);
}

void DamageTrigger::OnContactBegin(const engine::Contact& contact) {
    if (characterController->Get<engine::Collider>() != &contact.other) return;
    characterController->AddForce(contact.normal * force);
}

}  // namespace Ruvek
