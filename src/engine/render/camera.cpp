/*
 * Converts between world, viewport, screen and clip space for a camera, and keeps the list of
 * enabled ones. The conversions share `HalfViewSize`, so picking and drawing agree on what is in
 * view. Enabling and disabling maintain the list that `Main` searches in order.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/content/type.h"
#include "engine/platform/window.h"
#include "engine/render/render_texture.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

Static<List<Ref<Camera>>> liveCameras;

}  // namespace

RUVEK_REGISTER(Camera);

void Camera::Describe(Type<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic)
        .Field("size", &Camera::size)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("fixedAspect", &Camera::fixedAspect)
        .Field("depth", &Camera::depth)
        .Field("layers", &Camera::layers)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Order(Hook::Wake, kEngineOrder);
}

const List<Ref<Camera>>& Camera::All() {
    return *liveCameras;
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : All()) {
        if (camera->GetNode().tag == kMainTag) return camera;
    }
    // An empty reference when no live camera has the tag, so callers must test it.
    return {};
}

float Camera::Aspect() const {
    if (fixedAspect > 0) return fixedAspect;
    const Vec2 pixels = target ? target->Size() : Window::Size();
    return pixels.x / pixels.y;
}

Vec2 Camera::HalfViewSize(float distance) const {
    // An orthographic view ignores the distance. In perspective, 60 degrees at distance 10 gives
    // 10 * tan(30°), about 5.77.
    const float halfHeight = orthographic ? size : distance * std::tan(ToRadians(fieldOfView) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // Moves 0..1 to -1..1 around the view's axis, so (0.5, 0.5) lies straight ahead.
    const Vec3 seen((Vec2(point) * 2.f - 1.f) * HalfViewSize(point.z), point.z);
    return GetNode().Position() + GetNode().DirectionToWorld(seen);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = GetNode().DirectionToLocal(point - GetNode().Position());
    const Vec2 half = HalfViewSize(seen.z);
    // In perspective the view shrinks to nothing at distance 0, so the centre is returned instead
    // of dividing by zero.
    return {half.y != 0 ? (Vec2(seen) / half + 1.f) / 2.f : Vec2(0.5f), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(Window::Size(), 1));
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Window::Size(), 1);
}

ViewRay Camera::ScreenToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, nearClip});
    // Two points one unit apart in depth give the direction: parallel rays for an orthographic
    // view, spreading ones in perspective.
    return {origin, Normalized(ScreenToWorld({point, nearClip + 1}) - origin)};
}

Mat4 Camera::WorldToClip() const {
    // A frustum is described by its extents on the near plane, hence this distance.
    const Vec2 half = HalfViewSize(nearClip);
    const Mat4 lens = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                   : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    // A scale of 1 keeps the node's own scale out of the view.
    return lens * glm::inverse(Compose(GetNode().Position(), GetNode().Rotation(), Vec3(1)));
}

void Camera::MeasureVelocity() {
    const Vec3 position = GetNode().Position();
    // Zero on the first measurement and while the clock stands still. Moving 0.5 units in 0.02
    // seconds gives 25.
    velocity = lastPosition && Clock::Delta() > 0 ? (position - *lastPosition) / Clock::Delta() : Vec3();
    lastPosition = position;
}

void Camera::OnEnable() {
    liveCameras->push_back(this);
    // Forgets the old place, so a move made while disabled does not count as speed.
    lastPosition.reset();
}

void Camera::OnDisable() {
    liveCameras->Remove(this);
}

}  // namespace engine
