#pragma once

#include "hero/camera/camera_controller.h"

namespace Ruvek {

/// Lets a scene hand the camera to another behaviour, and give it back.
class CameraTrigger : public engine::Component {
public:
    /// This edition has the mobile view everywhere.
    enum class CameraTrigerPlatformBehaviour { ALL_PLATFORMS, JUST_ON_MOBILE_VIEW, JUST_ON_PC_VIEW };

    static void Describe(engine::Type<CameraTrigger>& type);

    void Activate();
    void DeactivateToDefaultBehaviour();

    CameraMovementTypes movementType = CameraMovementTypes::trajectory;
    CameraTrigerPlatformBehaviour behaviour = CameraTrigerPlatformBehaviour::ALL_PLATFORMS;
    /// For the type `custom`.
    engine::Ref<AbstractCameraBehaviour> customCameraBehaviour;

private:
    static engine::Ref<CameraController> cameraController() { return CameraController::instance(); }
    bool Applies() const { return behaviour != CameraTrigerPlatformBehaviour::JUST_ON_PC_VIEW; }
};

}  // namespace Ruvek
