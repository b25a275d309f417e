#pragma once

#include "engine/render/hooks.h"
#include "engine/scene/component.h"

namespace Ruvek {

/// On a camera: stretches a unit quad over the far end of its view.
class CameraBackground : public engine::Component, public engine::CameraHooks {
public:
    static void Describe(engine::Type<CameraBackground>& type);

    void OnBeforeCull(engine::Camera& drawing) override;

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Node> target;
};

/// On a unit quad under an orthographic camera: stretches it over the near end of the view.
class Vignette : public engine::Component {
public:
    static void Describe(engine::Type<Vignette>& type);

    void OnLateFrame() override;

    engine::Ref<engine::Camera> camera;
};

}  // namespace Ruvek
