/*
 * Filters a zone's overlaps by layer, tag and collider, and keeps a list of who is inside. An
 * overlap passes the filter, then the optional rule of a single holder, then changes the list, and
 * only after that reaches the enter or exit event. The occupied events mark the list going from
 * empty to one entry and back to empty.
 */
#include "scripting/triggers/collision_trigger.h"

#include "engine/content/type.h"
#include "engine/physics/collider.h"

namespace Ruvek {

using engine::Collider;

RUVEK_REGISTER(CollisionTrigger);

void CollisionTrigger::Describe(engine::Type<CollisionTrigger>& type) {
    type.Field("disableTriggerOnEnter", &CollisionTrigger::disableTriggerOnEnter)
        .Field("disableTriggerOnExit", &CollisionTrigger::disableTriggerOnExit)
        .Field("approveLayers", &CollisionTrigger::approveLayers)
        .Field("approveTags", &CollisionTrigger::approveTags)
        .Field("approveColliders", &CollisionTrigger::approveColliders)
        .Field("m_JustOneColliderIsAllowed", &CollisionTrigger::m_JustOneColliderIsAllowed)
        .Field("onTriggerEnter", &CollisionTrigger::onTriggerEnter)
        .Field("onTriggerExit", &CollisionTrigger::onTriggerExit)
        .Field("onBeginBeingOccupied", &CollisionTrigger::onBeginBeingOccupied)
        .Field("onStopBeingOccupied", &CollisionTrigger::onStopBeingOccupied)
        .Operation("setDisableTriggerOnEnter", &CollisionTrigger::setDisableTriggerOnEnter)
        .Operation("setDisableTriggerOnExit", &CollisionTrigger::setDisableTriggerOnExit);
}

void CollisionTrigger::OnOverlapBegin(Collider& other) {
    if (!Notices(other)) return;
    if (m_JustOneColliderIsAllowed) {
        // While the zone is held, a newcomer is dropped before it joins the list; OnOverlapEnd
        // drops its exit too, since it is not the holder.
        if (m_OneCollider) return;
        m_OneCollider = other;
    }
    // The list changes first, so that listeners of onTriggerEnter already find the newcomer in it.
    ColliderEnter(other);
    onTriggerEnter(other);
    if (disableTriggerOnEnter) SetEnabled(false);
}

void CollisionTrigger::OnOverlapEnd(Collider& other) {
    if (!Notices(other)) return;
    if (m_JustOneColliderIsAllowed && m_OneCollider != &other) return;
    m_OneCollider = nullptr;
    ColliderExit(other);
    onTriggerExit(other);
    if (disableTriggerOnExit) SetEnabled(false);
}

bool CollisionTrigger::Notices(Collider& collider) const {
    return IsEnabled() && approveLayers.Contains(collider.GetNode().Layer()) && IsApprovedTag(collider) &&
           IsApprovedCollider(collider);
}

bool CollisionTrigger::IsApprovedTag(const Collider& collider) const {
    return approveTags.empty() || approveTags.Contains(collider.GetNode().tag);
}

bool CollisionTrigger::IsApprovedCollider(Collider& collider) const {
    return approveColliders.empty() || approveColliders.Contains(collider);
}

void CollisionTrigger::ColliderEnter(Collider& collider) {
    // Destroyed colliders read as null and must go before the count: with one left over, a
    // newcomer would make two, and onBeginBeingOccupied would not be raised.
    std::erase(colliders, nullptr);
    // A repeated begin adds no second entry, so one exit is enough to empty the zone.
    if (colliders.Contains(collider)) return;
    colliders.push_back(collider);
    if (colliders.Count() == 1) onBeginBeingOccupied(collider);
}

void CollisionTrigger::ColliderExit(Collider& collider) {
    std::erase(colliders, nullptr);
    if (colliders.Remove(collider) && colliders.empty()) onStopBeingOccupied(collider);
}

}  // namespace Ruvek
