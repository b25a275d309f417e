/*
 * Works out where the cursor rests: at the target or, without one, at this node, moved by an
 * offset along the world's axes or this node's own.
 */
#include "hero/input/player_cursor_target.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(PlayerCursorTarget);

void PlayerCursorTarget::Describe(engine::Type<PlayerCursorTarget>& type) {
    type.Field("target", &PlayerCursorTarget::target)
        .Field("localTransform", &PlayerCursorTarget::localTransform)
        .Field("offset", &PlayerCursorTarget::offset);
}

engine::Vec3 PlayerCursorTarget::position() const {
    const engine::Node& node = GetNode();
    if (!localTransform) return {(target ? *target : node).Position2D() + offset, 0};
    // Without a target the start is (0, 0), which is this node itself.
    const engine::Vec2 local = target ? engine::Vec2(node.PointToLocal(target->Position())) : engine::Vec2();
    return node.PointToWorld(engine::Vec3(local + offset, 0));
}

}  // namespace Ruvek
