/*
 * Emits a puff when the node has moved since the last frame and enough time has passed since the
 * last puff.
 */
#include "visuals/particles/emit_particles_on_movement.h"

#include "engine/content/type.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/clock.h"

namespace Ruvek {

RUVEK_REGISTER(EmitParticlesOnMovement);

void EmitParticlesOnMovement::Describe(engine::Type<EmitParticlesOnMovement>& type) {
    type.Field("pSystem", &EmitParticlesOnMovement::pSystem)
        .Field("rate", &EmitParticlesOnMovement::rate)
        .Field("emitEvery", &EmitParticlesOnMovement::emitEvery);
}

void EmitParticlesOnMovement::OnEnable() {
    // Starting from the current position keeps a move made while disabled from counting.
    lastPosition = GetNode().Position();
    elapsed = 0;
}

void EmitParticlesOnMovement::OnFrame() {
    // Time also adds up at rest, so the first move after a long pause emits at once.
    elapsed += engine::Clock::Delta();
    const engine::Vec3 position = GetNode().Position();
    if (!engine::NearlyEqual(position, lastPosition) && elapsed >= emitEvery) {
        pSystem->Emit(rate);
        elapsed = 0;
    }
    lastPosition = position;
}

}  // namespace Ruvek
