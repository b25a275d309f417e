#pragma once

#include <string>

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Ruvek {

/// A zone that raises events for the approved colliders that come and go.
/// While it is disabled it notices nothing, and its list stays as it was.
class CollisionTrigger : public engine::Component, public engine::OverlapListener {
public:
    using TriggerEvent = engine::Event<engine::Collider&>;

    static void Describe(engine::Type<CollisionTrigger>& type);

    bool occupied() const { return !colliders.empty(); }
    void setDisableTriggerOnEnter(bool value) { disableTriggerOnEnter = value; }
    void setDisableTriggerOnExit(bool value) { disableTriggerOnExit = value; }

    void OnOverlapBegin(engine::Collider& other) override;
    void OnOverlapEnd(engine::Collider& other) override;

    bool disableTriggerOnEnter = false;
    bool disableTriggerOnExit = false;
    engine::LayerMask approveLayers = engine::LayerMask::All();
    /// An empty list approves of all.
    engine::List<std::string> approveTags;
    engine::List<engine::Ref<engine::Collider>> approveColliders;
    /// The first collider to come holds the zone, and the others are ignored until it leaves.
    bool m_JustOneColliderIsAllowed = false;

    /// Those inside, in the order they came. Destroyed ones stay until another comes or goes.
    engine::List<engine::Ref<engine::Collider>> colliders;

    TriggerEvent onTriggerEnter;
    TriggerEvent onTriggerExit;
    TriggerEvent onBeginBeingOccupied;
    TriggerEvent onStopBeingOccupied;

private:
    bool Notices(engine::Collider& collider) const;
    bool IsApprovedTag(const engine::Collider& collider) const;
    bool IsApprovedCollider(engine::Collider& collider) const;
    void ColliderEnter(engine::Collider& collider);
    void ColliderExit(engine::Collider& collider);

    engine::Ref<engine::Collider> m_OneCollider;
};

}  // namespace Ruvek
