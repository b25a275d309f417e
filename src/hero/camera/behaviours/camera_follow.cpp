/*
 * Moves and zooms the rig once in each late frame, or puts it in place at once through
 * `ForceUpdate`. Derived classes say whether there is a subject and where it is; this class owns
 * the smoothing velocities, the zoom and the pause after a snap. `HasSubject` is asked before
 * `Glide` or `Destination`, so those two may rely on a subject.
 */
#include "hero/camera/behaviours/camera_follow.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "hero/camera/camera_controller.h"

namespace Ruvek {
namespace {

/// After a snap, while the hero's drawn position catches up with where it was put.
constexpr int kHeldFrames = 3;

}  // namespace

void CameraFollow::Describe(engine::Type<CameraFollow>& type) {
    type.Base<AbstractCameraBehaviour>()
        .Field("smoothDampTime", &CameraFollow::smoothDampTime)
        .Field("smoothZoomDampTime", &CameraFollow::smoothZoomDampTime)
        .Field("zoom", &CameraFollow::zoom)
        .Field("useMaxZoomMultiplier", &CameraFollow::useMaxZoomMultiplier)
        .Field("maxZoomMultiplier", &CameraFollow::maxZoomMultiplier)
        .Field("useMobileSettings", &CameraFollow::useMobileSettings)
        .Field("mobileZoom", &CameraFollow::mobileZoom);
}

void CameraFollow::OnStart() {
    if (!useMaxZoomMultiplier || !cameraController) return;
    const float multiplier = cameraController->defaultZoomMultiplier;
    // Changes the zoom field itself, so it must run only once. With a multiplier of 1.5 and a
    // maximum of 1.2, a zoom of 2 becomes 2.5.
    if (multiplier > maxZoomMultiplier) (useMobileSettings ? mobileZoom : zoom) *= multiplier / maxZoomMultiplier;
}

void CameraFollow::OnLateFrame() {
    AbstractCameraBehaviour::OnLateFrame();
    // After a snap in frame 100, frames 100 to 102 are skipped and 103 moves again.
    if (!active() || engine::Clock::Frame() - forceUpdateFrame < kHeldFrames || !HasSubject()) return;
    // With time frozen nothing would smooth a shake's jolts away, and they would add up.
    if (engine::Clock::Delta() == 0) return;

    // The jolt becomes part of the position that the next frame's smoothing starts from, which is
    // how it gets settled.
    cameraController->GetNode().SetPosition(Glide() + offset);
    cameraController->SetZoom(engine::Damp(cameraController->zoom(), TargetSize(), _smoothZoomDampVelocity,
                                           smoothZoomDampTime, engine::Clock::Delta()));
}

void CameraFollow::ForceUpdate() {
    // Noted before the check, so the pause holds even if there is no subject to snap to.
    forceUpdateFrame = engine::Clock::Frame();
    if (!HasSubject()) return;
    cameraController->GetNode().SetPosition(Destination());
    cameraController->SetZoom(TargetSize());
    // Without this, the speed from before the snap would carry the camera past its new place.
    ResetSmoothing();
}

engine::Vec3 CameraFollow::CameraPosition() const {
    return cameraController->GetNode().Position();
}

engine::Vec2 CameraFollow::SmoothToward(engine::Vec3 goal) {
    return engine::Vec2(
        engine::Damp(CameraPosition(), goal, _smoothDampVelocity, smoothDampTime, engine::Clock::Delta()));
}

void CameraFollow::ResetSmoothing() {
    _smoothDampVelocity = {};
    _smoothZoomDampVelocity = 0;
}

float CameraFollow::TargetSize() const {
    // A larger zoom means a smaller view: a default of 5 at zoom 2 gives 2.5. The zoom in use must
    // not be 0.
    return cameraController->defaultZoom() / (useMobileSettings ? mobileZoom : zoom);
}

}  // namespace Ruvek
