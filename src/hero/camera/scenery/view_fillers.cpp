/*
 * Fits quads to a camera's view by turning opposite viewport corners into world points, the
 * background before each draw and the vignette once each late frame.
 */
#include "hero/camera/scenery/view_fillers.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"

namespace Ruvek {
namespace {

constexpr float kVignetteDistance = 0.2f;

// A quad of size 1 takes its size straight from its scale, so corners at (-8, -4.5) and (8, 4.5)
// give 16 by 9.
engine::Vec3 ScaleToSpan(engine::Vec3 corner, engine::Vec3 opposite) {
    return {glm::abs(engine::Vec2(opposite - corner)), 1};
}

}  // namespace

RUVEK_REGISTER(CameraBackground);
RUVEK_REGISTER(Vignette);

void CameraBackground::Describe(engine::Type<CameraBackground>& type) {
    type.Field("camera", &CameraBackground::camera).Field("target", &CameraBackground::target);
}

void CameraBackground::OnBeforeCull(engine::Camera&) {
    if (!camera || !target) return;
    // Stops short of the far plane by the near distance, so the quad is not clipped: planes at 0.3
    // and 100 give 99.7.
    const float distance = std::abs(camera->nearClip - camera->farClip);
    const engine::Vec3 corner = camera->ViewportToWorld({0, 0, distance});
    const engine::Vec3 opposite = camera->ViewportToWorld({1, 1, distance});
    target->SetLocalScale(ScaleToSpan(corner, opposite));
    target->SetPosition((corner + opposite) / 2.f);
}

void Vignette::Describe(engine::Type<Vignette>& type) {
    type.Field("camera", &Vignette::camera);
}

void Vignette::OnLateFrame() {
    if (!camera) return;
    // The position is local, so the quad is centred on the view only as a child of the camera's
    // node.
    GetNode().SetLocalPosition({0, 0, camera->nearClip + kVignetteDistance});
    // The corners differ in depth, which does not matter: ScaleToSpan drops z, and an orthographic
    // view is equally wide at every depth.
    GetNode().SetLocalScale(ScaleToSpan(camera->ViewportToWorld({0, 0, 0}), camera->ViewportToWorld({1, 1, 1})));
}

}  // namespace Ruvek
