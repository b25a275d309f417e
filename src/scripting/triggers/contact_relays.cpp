/*
 * Passes physics callbacks straight on to events that a scene can bind, one event for each of
 * begin, stay and end. Neither class filters, counts or remembers anything, so the events come
 * exactly as often and in the same order as the callbacks do.
 */
#include "scripting/triggers/contact_relays.h"

#include "engine/content/type.h"
#include "engine/physics/collider.h"

namespace Ruvek {

RUVEK_REGISTER(UniCollider2D);
RUVEK_REGISTER(UniTrigger2D);

void UniCollider2D::Describe(engine::Type<UniCollider2D>& type) {
    type.Field("onCollisionEnter", &UniCollider2D::onCollisionEnter)
        .Field("onCollisionStay", &UniCollider2D::onCollisionStay)
        .Field("onCollisionExit", &UniCollider2D::onCollisionExit);
}

void UniTrigger2D::Describe(engine::Type<UniTrigger2D>& type) {
    type.Field("onTriggerEnter", &UniTrigger2D::onTriggerEnter)
        .Field("onTriggerStay", &UniTrigger2D::onTriggerStay)
        .Field("onTriggerExit", &UniTrigger2D::onTriggerExit);
}

// The other collider is taken out of the contact and passed beside it, so listeners get it twice:
// as the first argument and inside the second.
void UniCollider2D::OnContactBegin(const engine::Contact& contact) {
    onCollisionEnter(contact.other, contact);
}

void UniCollider2D::OnContactStay(const engine::Contact& contact) {
    onCollisionStay(contact.other, contact);
}

void UniCollider2D::OnContactEnd(const engine::Contact& contact) {
    onCollisionExit(contact.other, contact);
}

void UniTrigger2D::OnOverlapBegin(engine::Collider& other) {
    onTriggerEnter(other);
}

void UniTrigger2D::OnOverlapStay(engine::Collider& other) {
    onTriggerStay(other);
}

void UniTrigger2D::OnOverlapEnd(engine::Collider& other) {
    onTriggerExit(other);
}

}  // namespace Ruvek
