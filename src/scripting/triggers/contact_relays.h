#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace Ruvek {

/// Turns its node's collisions into events.
class UniCollider2D : public engine::Component, public engine::ContactListener {
public:
    /// The other collider comes first, since that is what a binding can take.
    using OnCollisionEvent = engine::Event<engine::Collider&, const engine::Contact&>;

    static void Describe(engine::Type<UniCollider2D>& type);

    void OnContactBegin(const engine::Contact& contact) override;
    void OnContactStay(const engine::Contact& contact) override;
    void OnContactEnd(const engine::Contact& contact) override;

    OnCollisionEvent onCollisionEnter;
    OnCollisionEvent onCollisionStay;
    OnCollisionEvent onCollisionExit;
};

/// Turns its node's overlaps into events, whoever causes them.
class UniTrigger2D : public engine::Component, public engine::OverlapListener {
public:
    using OnTriggerEvent = engine::Event<engine::Collider&>;

    static void Describe(engine::Type<UniTrigger2D>& type);

    void OnOverlapBegin(engine::Collider& other) override;
    void OnOverlapStay(engine::Collider& other) override;
    void OnOverlapEnd(engine::Collider& other) override;

    OnTriggerEvent onTriggerEnter;
    OnTriggerEvent onTriggerStay;
    OnTriggerEvent onTriggerExit;
};

}  // namespace Ruvek
