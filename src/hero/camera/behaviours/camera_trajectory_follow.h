#pragma once

#include "hero/camera/behaviours/camera_follow.h"

namespace engine {
class Spline;
}

namespace Ruvek {

/// Follows the hero, looking ahead the way it walks. An axis that is not followed keeps to a path, or stays put.
class CameraTrajectoryFollow : public CameraFollow {
public:
    static void Describe(engine::Type<CameraTrajectoryFollow>& type);

    engine::Ref<engine::Spline> trajectory;
    /// How far it looks ahead; only x counts.
    engine::Vec3 cameraOffset;
    /// How quickly the look-ahead swings round and the path draws the camera, per second.
    float offsetSpeed = 1;
    bool useMobileTrajectory = false;
    engine::Ref<engine::Spline> mobileTrajectory;
    bool moveAlongX = true;
    bool moveAlongY = true;

private:
    bool HasSubject() const override;
    engine::Vec2 Glide() override;
    engine::Vec2 Destination() const override;

    engine::Vec3 Goal() const;
    /// The path's point nearest to the hero; without a path, where the camera is.
    engine::Vec2 trajectoryDestination() const;
    engine::Vec2 ByAxis(engine::Vec2 followed, engine::Vec2 guided) const;

    engine::Vec3 _cameraOffset;

    /// The path's point nearest to the hero, kept while neither the hero nor the path moves: finding it anew goes
    /// over the whole path.
    struct Nearest {
        engine::Ref<engine::Spline> path;
        engine::Vec3 hero;
        unsigned placement = 0;
        unsigned shape = 0;
        engine::Vec2 position;
    };
    mutable Nearest nearest;
};

}  // namespace Ruvek
