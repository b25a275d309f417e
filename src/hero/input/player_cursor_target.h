#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Tells the remote's cursor where to rest on a touch collider.
class PlayerCursorTarget : public engine::Component {
public:
    static void Describe(engine::Type<PlayerCursorTarget>& type);

    /// In the world.
    engine::Vec3 position() const;

    /// Empty for this node.
    engine::Ref<engine::Node> target;
    /// Whether `offset` turns and scales with this node.
    bool localTransform = false;
    engine::Vec2 offset;
};

}  // namespace Ruvek
