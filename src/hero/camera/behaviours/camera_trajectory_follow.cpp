/*
 * Works out two places in each update, one at the hero with some look-ahead and one on a path, and
 * takes each axis from one or the other. `Glide` eases toward both, while `Destination` gives them
 * unsmoothed for a snap. The look-ahead lives in `_cameraOffset` and changes only in `Glide`, so a
 * snap uses it as it stands. The nearest point on the path is remembered between calls.
 */
#include "hero/camera/behaviours/camera_trajectory_follow.h"

#include "engine/content/type.h"
#include "engine/math/splines/spline.h"
#include "engine/scene/clock.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {
namespace {

/// Any slower, and the hero counts as standing.
constexpr float kWalkingSpeed = 0.01f;

}  // namespace

RUVEK_REGISTER(CameraTrajectoryFollow);

void CameraTrajectoryFollow::Describe(engine::Type<CameraTrajectoryFollow>& type) {
    type.Base<CameraFollow>()
        .Field("trajectory", &CameraTrajectoryFollow::trajectory)
        .Field("cameraOffset", &CameraTrajectoryFollow::cameraOffset)
        .Field("offsetSpeed", &CameraTrajectoryFollow::offsetSpeed)
        .Field("useMobileTrajectory", &CameraTrajectoryFollow::useMobileTrajectory)
        .Field("mobileTrajectory", &CameraTrajectoryFollow::mobileTrajectory)
        .Field("moveAlongX", &CameraTrajectoryFollow::moveAlongX)
        .Field("moveAlongY", &CameraTrajectoryFollow::moveAlongY);
}

bool CameraTrajectoryFollow::HasSubject() const {
    return static_cast<bool>(characterController());
}

engine::Vec2 CameraTrajectoryFollow::Glide() {
    // The share of the remaining gap closed in this frame: at speed 1 and 0.02 seconds, 2 percent.
    const float pull = engine::Clock::Delta() * offsetSpeed;
    // A standing hero keeps the last look-ahead, so the camera does not drift back whenever it
    // stops.
    if (const float speed = characterController()->velocity().x; std::abs(speed) > kWalkingSpeed) {
        _cameraOffset.x = engine::Lerp(_cameraOffset.x, speed > 0 ? cameraOffset.x : -cameraOffset.x, pull);
    }
    return ByAxis(SmoothToward(Goal()), engine::Lerp(engine::Vec2(CameraPosition()), trajectoryDestination(), pull));
}

engine::Vec2 CameraTrajectoryFollow::Destination() const {
    return ByAxis(engine::Vec2(Goal()), trajectoryDestination());
}

engine::Vec3 CameraTrajectoryFollow::Goal() const {
    // Only x of `_cameraOffset` is ever changed, so the height is the hero's own.
    return characterController()->GetNode().Position() + _cameraOffset;
}

engine::Vec2 CameraTrajectoryFollow::trajectoryDestination() const {
    // Easing from the camera's position to itself moves nothing, which is what keeps an unfollowed
    // axis still. The mobile path is not considered without an ordinary one.
    if (!trajectory) return engine::Vec2(CameraPosition());
    const engine::Ref<engine::Spline>& path = useMobileTrajectory && mobileTrajectory ? mobileTrajectory : trajectory;
    const engine::Vec3 hero = characterController()->GetNode().Position();
    const unsigned placement = path->GetNode().PlacementVersion();
    const unsigned shape = path->ShapeVersion();
    // Comparing the path catches a switch between the ordinary and the mobile one; the two
    // versions catch a path that was moved or reshaped under a standing hero. Leaving out any of
    // them would return an outdated point.
    if (nearest.path == path && nearest.hero == hero && nearest.placement == placement && nearest.shape == shape) {
        return nearest.position;
    }
    nearest = {.path = path,
               .hero = hero,
               .placement = placement,
               .shape = shape,
               .position = engine::Vec2(path->NearestPosition(hero))};
    return nearest.position;
}

engine::Vec2 CameraTrajectoryFollow::ByAxis(engine::Vec2 followed, engine::Vec2 guided) const {
    // With only `moveAlongX` set, a hero at (8, 3) and a path point at (7, 5) give (8, 5).
    return {moveAlongX ? followed.x : guided.x, moveAlongY ? followed.y : guided.y};
}

}  // namespace Ruvek
