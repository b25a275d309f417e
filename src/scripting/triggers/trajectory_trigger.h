#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Collider;
class Spline;
}  // namespace engine

namespace Ruvek {

/// Reports how far along a spline a collider has come.
class TrajectoryTrigger : public engine::Component {
public:
    static void Describe(engine::Type<TrajectoryTrigger>& type);

    void AddTarget(engine::Ref<engine::Collider> collider) { target = collider; }
    void RemoveTarget() { target = {}; }

    void OnLateFrame() override;

    engine::Ref<engine::Spline> trajectory;
    float progress = 0;
    /// The rig's camera, unless the scene names another.
    engine::Ref<engine::Camera> camera;
    engine::Event<float> onProgressChanged;

private:
    engine::Ref<engine::Collider> target;
};

}  // namespace Ruvek
