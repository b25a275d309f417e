/*
 * Asks the camera rig whether a box around the node is in view, and switches the targets to match.
 * The last answer is kept, so that frames without a change leave the targets alone.
 */
#include "visuals/helpers/scene_object_culling.h"

#include "engine/content/type.h"
#include "hero/camera/camera_controller.h"

namespace Ruvek {

RUVEK_REGISTER(SceneObjectCulling);

void SceneObjectCulling::Describe(engine::Type<SceneObjectCulling>& type) {
    type.Field("targets", &SceneObjectCulling::targets)
        .Field("bounds", &SceneObjectCulling::bounds)
        .Operation("CheckFrustum", &SceneObjectCulling::CheckFrustum)
        .Operation("SetActiveTargets", &SceneObjectCulling::SetActiveTargets);
}

void SceneObjectCulling::CheckFrustum(bool force) {
    if (targets.empty()) return;
    const auto rig = CameraController::instance();
    // Without a camera rig the box counts as out of view.
    const bool inFrustum = rig && rig->CheckFrustum(GetNode(), engine::Box::FromRect(bounds));
    // The forced check at the start matters because `lastInFrustum` begins as false: targets that
    // start out of view would otherwise stay on.
    if (inFrustum == lastInFrustum && !force) return;
    SetActiveTargets(inFrustum);
    lastInFrustum = inFrustum;
}

void SceneObjectCulling::SetActiveTargets(bool value) {
    for (const auto& target : targets) {
        if (target) target->SetActive(value);
    }
}

}  // namespace Ruvek
