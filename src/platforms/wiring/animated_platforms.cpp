/*
 * Runs a list of platforms along one looping curve. Once activated, the physics step advances a
 * shared clock, and each entry reads the curve at its own offset, so all move alike but can be out
 * of step. Each entry also remembers its last phase and whether its thud has played, which limits
 * it to one in a cycle.
 */
#include "platforms/wiring/animated_platforms.h"

#include "engine/content/type.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/clock.h"
#include "platforms/movers/moving_platform.h"
#include "scripting/audio/audio_play_random.h"

namespace Ruvek {

RUVEK_REGISTER(AnimatedPlatforms);

void AnimatedPlatform::Describe(engine::Type<AnimatedPlatform>& type) {
    type.Field("movingPlatform", &AnimatedPlatform::movingPlatform)
        .Field("timeOffset", &AnimatedPlatform::timeOffset)
        .Field("audioPlayRandom", &AnimatedPlatform::audioPlayRandom)
        .Field("stompParticles", &AnimatedPlatform::stompParticles)
        .Field("onPlatformHitGround", &AnimatedPlatform::onPlatformHitGround);
}

void AnimatedPlatforms::Describe(engine::Type<AnimatedPlatforms>& type) {
    type.Field("animatedPlatforms", &AnimatedPlatforms::animatedPlatforms)
        .Field("animationCurve", &AnimatedPlatforms::animationCurve)
        .Field("animationDuration", &AnimatedPlatforms::animationDuration)
        .Field("startOnAwake", &AnimatedPlatforms::startOnAwake)
        .Field("playSoundOnTime", &AnimatedPlatforms::playSoundOnTime)
        .Operation("ActivateMovement", &AnimatedPlatforms::ActivateMovement);
}

void AnimatedPlatforms::OnWake() {
    // `Animate` passes a cycle count that grows past 1, so the curve has to repeat: 2.25 must read
    // like 0.25.
    animationCurve.ends = engine::Curve::Ends::Loop;
    if (startOnAwake) ActivateMovement();
}

void AnimatedPlatforms::OnPhysicsStep() {
    if (!activated) return;
    elapsedTime += engine::Clock::kPhysicsStep;
    for (AnimatedPlatform& entry : animatedPlatforms) {
        if (entry.movingPlatform) Animate(entry);
    }
}

void AnimatedPlatforms::Animate(AnimatedPlatform& entry) const {
    const float cycles = (elapsedTime + entry.timeOffset) / animationDuration;
    const float phase = std::fmod(cycles, 1.f);
    // A phase that falls, say from 0.98 to 0.01, means a new cycle has begun, and the thud may
    // play again.
    if (phase < std::exchange(entry.lastAudioTime, phase)) entry.audioPlayed = false;
    entry.movingPlatform->SetProgress(animationCurve.At(cycles));

    // The order of the two tests matters: the flag may be set only once the phase has come far
    // enough, or the thud would be used up early. By default it comes 0.5 s into a cycle of 2 s.
    // An entry whose offset starts it beyond that point thuds on its first step.
    if (phase < playSoundOnTime || std::exchange(entry.audioPlayed, true)) return;
    if (entry.stompParticles) entry.stompParticles->Play();
    if (entry.audioPlayRandom) entry.audioPlayRandom->PlayRandom();
    entry.onPlatformHitGround();
}

}  // namespace Ruvek
