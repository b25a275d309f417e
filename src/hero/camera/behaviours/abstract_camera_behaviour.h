#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace Ruvek {

class CameraController;
class RVKCharacterController;

/// One way of moving the rig's camera. The controller keeps exactly one active, and only that one is enabled.
class AbstractCameraBehaviour : public engine::Component {
public:
    static void Describe(engine::Type<AbstractCameraBehaviour>& type);

    virtual void Activate();
    virtual void Deactivate();
    /// Puts the camera where it is heading, at once.
    virtual void ForceUpdate() {}

    bool active() const { return _active; }
    /// Both are empty without a controller.
    engine::Ref<RVKCharacterController> characterController() const;
    engine::Ref<engine::Camera> camera() const;

    void OnWake() override { SetEnabled(_active); }
    void OnLateFrame() override;

    engine::Ref<CameraController> cameraController;
    /// A shake's jolt, added to the camera's position in each update.
    engine::Vec2 offset;

private:
    bool _active = false;
};

}  // namespace Ruvek
