#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace Ruvek {

class RVKCharacterController;

/// Knocks the hero back when it bumps into this node's solid collider.
class DamageTrigger : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Type<DamageTrigger>& type);

    void OnContactBegin(const engine::Contact& contact) override;

    float force = 10;
    engine::Ref<RVKCharacterController> characterController;
};

}  // namespace Ruvek
