#pragma once

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace Ruvek {

/// Gives a node another parent, leaving it where it stands.
class ReparentTrigger : public engine::Component {
public:
    static void Describe(engine::Type<ReparentTrigger>& type);

    /// Moves `getTarget()`.
    void Reparent();
    /// Moves the collider's body, or its own node when it has none.
    void Reparent(engine::Collider& collider);
    engine::Ref<engine::Node> getTarget() const;

    engine::Ref<engine::Node> parent;
    engine::Ref<engine::Node> target;
    bool targetIsPlayer = false;
};

}  // namespace Ruvek
