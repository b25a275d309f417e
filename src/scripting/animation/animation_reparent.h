#pragma once

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace Ruvek {

class RVKCharacterController;

/// Takes the hero out of the player's hands and draws it to an animated target, down to that target's size. Giving it
/// back is up to the scene.
class AnimationReparent : public engine::Component {
public:
    static void Describe(engine::Type<AnimationReparent>& type);

    /// Ignores every collider but a hero's.
    void ReparentCharacter(engine::Ref<engine::Collider> collider);

    void OnLateFrame() override;

    engine::Ref<RVKCharacterController> character;
    engine::Ref<engine::Node> target;
    /// Whether the pull is on.
    bool reparent = false;
    float speed = 10;
};

}  // namespace Ruvek
