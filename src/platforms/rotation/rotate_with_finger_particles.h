#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleEmitter;
}

namespace Ruvek {

class RotateWithFinger;

/// Puffs of particles from a turning wheel: the faster, the more.
class RotateWithFingerParticles : public engine::Component {
public:
    static void Describe(engine::Type<RotateWithFingerParticles>& type);

    engine::Ref<RotateWithFinger> rotateWithFinger;
    engine::List<engine::Ref<engine::ParticleEmitter>> particleSystems;
    /// The speeds, in degrees a second, that give no particles and `emission` of them.
    float minAngle = 1;
    float maxAngle = 45;
    float emission = 1;
    /// Seconds of turning between puffs.
    float interval = 0.2f;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnAngleChanged();

    float emittedDuration = 0;
};

}  // namespace Ruvek
