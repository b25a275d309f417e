#pragma once

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace Ruvek {

/// Puts a node under `parent`, leaving it where it is in the world.
class ReparentTrigger : public engine::Component {
public:
    static void Describe(engine::Type<ReparentTrigger>& type);

    void Reparent();
    /// Moves the collider's body, or its own node if it has none.
    void Reparent(engine::Collider& collider);
    engine::Ref<engine::Node> getTarget() const;

    engine::Ref<engine::Node> parent;
    engine::Ref<engine::Node> target;
    /// The hero is moved in place of `target`.
    bool targetIsPlayer = false;
};

}  // namespace Ruvek
