#pragma once

#include "engine/render/hooks.h"
#include "engine/scene/component.h"

namespace Ruvek {

class CameraController;

/// On a parallax camera: makes it draw wherever the game camera does.
class CameraParalaxController : public engine::Component, public engine::CameraHooks {
public:
    static void Describe(engine::Type<CameraParalaxController>& type);

    void OnBeforeCull(engine::Camera& drawing) override;
    void OnAfterDraw(engine::Camera& drawing) override;

    engine::Ref<CameraController> cameraController;
    engine::Ref<engine::Camera> camera;
    /// For the camera that draws last: post-processing follows it.
    bool postrender = false;
};

}  // namespace Ruvek
