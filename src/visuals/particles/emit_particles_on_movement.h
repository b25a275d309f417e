#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleEmitter;
}

namespace Ruvek {

/// Leaves a trail of particles while its node moves.
class EmitParticlesOnMovement : public engine::Component {
public:
    static void Describe(engine::Type<EmitParticlesOnMovement>& type);

    void OnEnable() override;
    void OnFrame() override;

    engine::Ref<engine::ParticleEmitter> pSystem;
    /// Particles in each puff.
    int rate = 1;
    /// The least time between two puffs.
    float emitEvery = 0.1f;

private:
    engine::Vec3 lastPosition;
    float elapsed = 0;
};

}  // namespace Ruvek
