#pragma once

#include "engine/render/hooks.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace Ruvek {

/// Makes film grain flicker, by giving a material one texture after another.
class NoiseCameraEffect : public engine::Component {
public:
    static void Describe(engine::Type<NoiseCameraEffect>& type);

    void OnLateFrame() override;

    engine::Ref<engine::Material> mat;
    engine::List<engine::Ref<engine::Texture>> noiseSamples;
    /// Seconds for each sample.
    float speed = 0.25f;

private:
    int index = 0;
    float elapsedTime = 0;
};

/// On a camera: passes all that has been drawn so far through a material.
class OldSchoolCameraEffect : public engine::Component, public engine::ImageEffect {
public:
    static void Describe(engine::Type<OldSchoolCameraEffect>& type);

    void OnImage(engine::RenderTexture& source, const engine::Ref<engine::RenderTexture>& destination) override;

    engine::Ref<engine::Material> mat;
};

}  // namespace Ruvek
