/*
 * Moves a teleportable body to the target node's position as soon as it overlaps. For the hero the
 * camera is then forced to update, which must follow the move to see the new position.
 */
#include "scripting/triggers/teleport_trigger.h"

#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "hero/camera/camera_controller.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {

RUVEK_REGISTER(TeleportTrigger);

void TeleportTrigger::Describe(engine::Type<TeleportTrigger>& type) {
    type.Field("teleportTarget", &TeleportTrigger::teleportTarget);
}

void TeleportTrigger::OnOverlapBegin(engine::Collider& other) {
    const auto traveller = other.GetOnBody<ITeleportable>();
    if (!traveller) return;
    traveller->Teleport(teleportTarget->Position2D());
    if (other.GetOnBody<RVKCharacterController>()) CameraController::ForceUpdate();
}

}  // namespace Ruvek
