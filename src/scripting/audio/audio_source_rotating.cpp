/*
 * Measures travel as the angle between the node's rotation now and at the last call.
 */
#include "scripting/audio/audio_source_rotating.h"

#include "engine/content/type.h"

namespace Ruvek {
namespace {

/// Fewer degrees in a frame are only jitter.
constexpr float kLeastTurn = 0.05f;

}  // namespace

RUVEK_REGISTER(AudioSourceRotating);

void AudioSourceRotating::Describe(engine::Type<AudioSourceRotating>& type) {
    type.Base<AudioSourceMotion>();
}

float AudioSourceRotating::TakeTravel() {
    const engine::Quat rotation = GetNode().Rotation();
    const float degrees = engine::AngleBetween(std::exchange(lastAngle, rotation), rotation);
    // Small turns do not add up, because lastAngle has already moved on: 0.04 degrees in each
    // frame stays 0.
    return degrees < kLeastTurn ? 0 : degrees;
}

}  // namespace Ruvek
