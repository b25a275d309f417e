/*
 * Applies speed, lifetime and emission to a list of particle systems, and plays a single system
 * when an event names it. `OnWake` records the lifetimes that later serve as the upper end for
 * `SetLifeTimePercent`, so it has to run before that method. Empty slots in the list are skipped.
 */
#include "scripting/animation/particles_controller.h"

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/render/particles/particle_emitter.h"

namespace Ruvek {

RUVEK_REGISTER(ParticlesController);
RUVEK_REGISTER(ParticleTrigger);

void ParticlesController::Describe(engine::Type<ParticlesController>& type) {
    type.Field("particleSystems", &ParticlesController::particleSystems)
        .Field("playbackSpeed", &ParticlesController::playbackSpeed)
        .Field("minPlaybackSpeed", &ParticlesController::minPlaybackSpeed)
        .Field("maxPlaybackSpeed", &ParticlesController::maxPlaybackSpeed)
        .Field("deactivateOnAwake", &ParticlesController::deactivateOnAwake)
        .Operation("Activate", &ParticlesController::Activate)
        .Operation("Deactivate", &ParticlesController::Deactivate)
        .Operation("SetSpeed", &ParticlesController::SetSpeed)
        .Operation("SetSpeedPercent", &ParticlesController::SetSpeedPercent)
        .Operation("SetLifeTimePercent", &ParticlesController::SetLifeTimePercent);
}

void ParticleTrigger::Describe(engine::Type<ParticleTrigger>& type) {
    type.Field("particleName", &ParticleTrigger::particleName)
        .Field("particleSystem", &ParticleTrigger::particleSystem)
        .Operation("PlayParticles", &ParticleTrigger::PlayParticles);
}

void ParticlesController::OnWake() {
    SetSpeed(playbackSpeed);
    if (deactivateOnAwake) Deactivate();
    // An empty slot still gets an entry, 0, so that both lists keep the same indices.
    for (const auto& system : particleSystems) defaultLifeTime.push_back(system ? system->lifetime : 0);
}

void ParticlesController::SetEmitting(bool on) {
    for (const auto& system : particleSystems) {
        if (system) system->emitting = on;
    }
}

void ParticlesController::SetSpeed(float speed) {
    // Remembers the speed as well as applying it. `SetSpeedPercent` leaves `playbackSpeed` as it
    // was.
    ApplySpeed(playbackSpeed = speed);
}

void ParticlesController::SetSpeedPercent(float percent) {
    // With a minimum of 1 and a maximum of 3, 0.5 gives a speed of 2.
    ApplySpeed(engine::Lerp(minPlaybackSpeed, maxPlaybackSpeed, percent));
}

void ParticlesController::ApplySpeed(float speed) {
    for (const auto& system : particleSystems) {
        if (system) system->playbackSpeed = speed;
    }
}

void ParticlesController::SetLifeTimePercent(float percent) {
    for (int i = 0; i < particleSystems.Count(); ++i) {
        // Starts from the recorded lifetime, not the current one, so repeated calls don't add up.
        // A system recorded at 5 seconds gets 2 at 0.25.
        if (particleSystems[i]) particleSystems[i]->lifetime = engine::Lerp(1.f, defaultLifeTime[i], percent);
    }
}

void ParticleTrigger::PlayParticles(const std::string& name) {
    engine::Log::Info("PlayParticles");
    // Any other name is ignored, though the call is still logged.
    if (name == particleName) particleSystem->Play();
}

}  // namespace Ruvek
