/*
 * Supplies `CameraFollow` with a node to centre on: a fixed one or the hero, with an optional
 * mobile replacement. The target is worked out anew on each request, so changes to the fields or
 * to the current hero take effect in the next update. It can also report, once, that the zoom has
 * arrived.
 */
#include "hero/camera/behaviours/camera_object_follow.h"

#include "core/flow/scene_manager.h"
#include "engine/content/type.h"
#include "hero/camera/camera_controller.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {
namespace {

// Null while there is no hero, which `HasSubject` then reports as nothing to follow.
engine::Ref<engine::Node> HeroNode() {
    const engine::Ref<RVKCharacterController> hero = SceneManager::GetPlayer();
    return hero ? &hero->GetNode() : nullptr;
}

}  // namespace

RUVEK_REGISTER(CameraObjectFollow);

void CameraObjectFollow::Describe(engine::Type<CameraObjectFollow>& type) {
    type.Base<CameraFollow>()
        .Field("target", &CameraObjectFollow::target)
        .Field("targetIsPlayer", &CameraObjectFollow::targetIsPlayer)
        .Field("useMobileTarget", &CameraObjectFollow::useMobileTarget)
        .Field("mobileTargetIsPlayer", &CameraObjectFollow::mobileTargetIsPlayer)
        .Field("mobileTarget", &CameraObjectFollow::mobileTarget)
        .Field("onZoomFinishedTriggerUsed", &CameraObjectFollow::onZoomFinishedTriggerUsed)
        .Field("zoomFinishedTriggerDecimalPrecision", &CameraObjectFollow::zoomFinishedTriggerDecimalPrecision)
        .Field("onZoomFinished", &CameraObjectFollow::onZoomFinished)
        .Operation("SetTarget", &CameraObjectFollow::SetTarget);
}

void CameraObjectFollow::Activate() {
    // Has to come before the base call, which sets the active flag. A behaviour already running
    // keeps its speed, so activating it again causes no jerk.
    if (!active()) ResetSmoothing();
    CameraFollow::Activate();
}

void CameraObjectFollow::SetTarget(engine::Ref<engine::Node> newTarget) {
    (useMobileTarget ? mobileTarget : target) = std::move(newTarget);
}

engine::Ref<engine::Node> CameraObjectFollow::getTarget() const {
    // While `targetIsPlayer` is set, a node given to `SetTarget` is stored but not followed.
    return targetIsPlayer ? HeroNode() : target;
}

engine::Ref<engine::Node> CameraObjectFollow::getMobileTarget() const {
    return mobileTargetIsPlayer ? HeroNode() : mobileTarget;
}

engine::Vec3 CameraObjectFollow::Goal() const {
    // Falls back to the ordinary target when the mobile one is missing. `HasSubject` checks only
    // the ordinary one, so it must hold before this is called.
    return (useMobileTarget && getMobileTarget() ? getMobileTarget() : getTarget())->Position();
}

void CameraObjectFollow::OnFrame() {
    if (!onZoomFinishedTriggerUsed) return;
    // Smoothing only creeps up on its goal, so sizes are compared as rounded whole numbers. At a
    // precision of 10, 4.96 and 5.04 both give 50 and match, while 4.94 gives 49 and does not.
    const auto rounded = [this](float size) { return engine::RoundToInt(size * zoomFinishedTriggerDecimalPrecision); };
    if (rounded(cameraController->zoom()) != rounded(TargetSize())) return;
    onZoomFinished();
    onZoomFinishedTriggerUsed = false;
}

}  // namespace Ruvek
