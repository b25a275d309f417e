/*
 * Passes a scene's request on to the running level's camera rig, either to switch to the
 * configured behaviour or to return to the default one. Both operations do nothing when the
 * trigger is meant for the PC view alone.
 */
#include "hero/camera/behaviours/camera_trigger.h"

#include "engine/content/type.h"
#include "hero/camera/behaviours/abstract_camera_behaviour.h"

namespace Ruvek {

RUVEK_REGISTER(CameraTrigger);

void CameraTrigger::Describe(engine::Type<CameraTrigger>& type) {
    type.Field("movementType", &CameraTrigger::movementType)
        .Field("behaviour", &CameraTrigger::behaviour)
        .Field("customCameraBehaviour", &CameraTrigger::customCameraBehaviour)
        .Operation("Activate", &CameraTrigger::Activate)
        .Operation("DeactivateToDefaultBehaviour", &CameraTrigger::DeactivateToDefaultBehaviour);
}

void CameraTrigger::Activate() {
    if (Applies()) cameraController()->ActivateBehaviour(movementType, customCameraBehaviour);
}

void CameraTrigger::DeactivateToDefaultBehaviour() {
    if (Applies()) cameraController()->ActivateDefaultBehaviour();
}

}  // namespace Ruvek
