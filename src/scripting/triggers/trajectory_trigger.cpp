/*
 * Each late frame, projects the target collider's node onto the spline and raises an event when
 * the nearest progress has changed. It idles until AddTarget has supplied a collider and a spline
 * is set.
 */
#include "scripting/triggers/trajectory_trigger.h"

#include "engine/content/type.h"
#include "engine/math/splines/spline.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "hero/camera/camera_controller.h"

namespace Ruvek {

RUVEK_REGISTER(TrajectoryTrigger);

void TrajectoryTrigger::Describe(engine::Type<TrajectoryTrigger>& type) {
    type.Field("trajectory", &TrajectoryTrigger::trajectory)
        .Field("progress", &TrajectoryTrigger::progress)
        .Field("camera", &TrajectoryTrigger::camera)
        .Field("onProgressChanged", &TrajectoryTrigger::onProgressChanged)
        .Operation("AddTarget", &TrajectoryTrigger::AddTarget)
        .Operation("RemoveTarget", &TrajectoryTrigger::RemoveTarget);
}

void TrajectoryTrigger::OnLateFrame() {
    if (!target || !trajectory) return;
    if (!camera && CameraController::instance()) camera = CameraController::instance()->camera();
    const float now = trajectory->NearestProgress(target->GetNode().Position());
    // The new value is stored before listeners run. A target that starts at 0 raises nothing at
    // first, because `progress` is 0 by default.
    if (std::exchange(progress, now) != now) onProgressChanged(now);
}

}  // namespace Ruvek
