/*
 * Listens to the wheel's angle and emits from its particle systems at intervals, by an amount
 * taken from the wheel's `velocity`.
 */
#include "platforms/rotation/rotate_with_finger_particles.h"

#include "engine/content/type.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/clock.h"
#include "platforms/rotation/rotate_with_finger.h"

namespace Ruvek {

RUVEK_REGISTER(RotateWithFingerParticles);

void RotateWithFingerParticles::Describe(engine::Type<RotateWithFingerParticles>& type) {
    type.Field("rotateWithFinger", &RotateWithFingerParticles::rotateWithFinger)
        .Field("particleSystems", &RotateWithFingerParticles::particleSystems)
        .Field("minAngle", &RotateWithFingerParticles::minAngle)
        .Field("maxAngle", &RotateWithFingerParticles::maxAngle)
        .Field("emission", &RotateWithFingerParticles::emission)
        .Field("interval", &RotateWithFingerParticles::interval);
}

void RotateWithFingerParticles::OnEnable() {
    rotateWithFinger->onAngleChanged.Listen(this, &RotateWithFingerParticles::OnAngleChanged);
}

void RotateWithFingerParticles::OnDisable() {
    if (rotateWithFinger) rotateWithFinger->onAngleChanged.Forget(this);
}

void RotateWithFingerParticles::OnAngleChanged() {
    // Time counts only when the angle changes, so a resting wheel saves up nothing. With an
    // interval of 0.2 and frames of 0.1 seconds, two changes fill it and the third puffs.
    if (emittedDuration < interval) {
        emittedDuration += engine::Clock::Delta();
        return;
    }
    emittedDuration = 0;
    // Either direction counts. At speed 23 the strength is 22 / 44 = 0.5, so an `emission` of 10
    // gives 5 particles; small products round to none.
    const float strength = engine::InverseLerp(minAngle, maxAngle, std::abs(rotateWithFinger->velocity));
    for (const auto& emitter : particleSystems) emitter->Emit(engine::RoundToInt(strength * emission));
}

}  // namespace Ruvek
