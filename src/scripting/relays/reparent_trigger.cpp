/*
 * Moves a node under the configured parent, either the configured target or player, or the owner
 * of a collider passed in.
 */
#include "scripting/relays/reparent_trigger.h"

#include "core/flow/scene_manager.h"
#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {

RUVEK_REGISTER(ReparentTrigger);

void ReparentTrigger::Describe(engine::Type<ReparentTrigger>& type) {
    type.Field("parent", &ReparentTrigger::parent)
        .Field("target", &ReparentTrigger::target)
        .Field("targetIsPlayer", &ReparentTrigger::targetIsPlayer)
        .Operation("Reparent", engine::Overload<>(&ReparentTrigger::Reparent))
        .Operation("Reparent", engine::Overload<engine::Collider&>(&ReparentTrigger::Reparent));
}

void ReparentTrigger::Reparent() {
    getTarget()->SetParent(parent);
}

// Ignores the configured target. When the collider belongs to a body, the body's node is moved, so
// a collider on a child node is not torn from its body.
void ReparentTrigger::Reparent(engine::Collider& collider) {
    (collider.GetBody() ? collider.GetBody()->GetNode() : collider.GetNode()).SetParent(parent);
}

engine::Ref<engine::Node> ReparentTrigger::getTarget() const {
    // Asked for at the time of the call, and takes precedence over target.
    if (targetIsPlayer) return SceneManager::GetPlayer()->GetNode();
    return target;
}

}  // namespace Ruvek
