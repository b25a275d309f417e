#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleEmitter;
}

namespace Ruvek {

/// Switches and tunes several particle systems at once.
class ParticlesController : public engine::Component {
public:
    static void Describe(engine::Type<ParticlesController>& type);

    void Activate() { SetEmitting(true); }
    void Deactivate() { SetEmitting(false); }
    void SetSpeed(float speed);
    /// From `minPlaybackSpeed` at 0 to `maxPlaybackSpeed` at 1.
    void SetSpeedPercent(float percent);
    /// From one second at 0 to each system's own lifetime at 1.
    void SetLifeTimePercent(float percent);

    void OnWake() override;

    engine::List<engine::Ref<engine::ParticleEmitter>> particleSystems;
    float playbackSpeed = 1;
    float minPlaybackSpeed = 1;
    float maxPlaybackSpeed = 1;
    bool deactivateOnAwake = false;

private:
    void SetEmitting(bool on);
    void ApplySpeed(float speed);

    engine::List<float> defaultLifeTime;
};

/// Lets an animation play a particle system by name.
class ParticleTrigger : public engine::Component {
public:
    static void Describe(engine::Type<ParticleTrigger>& type);

    void PlayParticles(const std::string& name);

    std::string particleName;
    engine::Ref<engine::ParticleEmitter> particleSystem;
};

}  // namespace Ruvek
