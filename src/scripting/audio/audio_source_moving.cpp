/*
 * Measures travel as the straight 2D distance from the position at the last call, and stores the
 * new position in the same step.
 */
#include "scripting/audio/audio_source_moving.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(AudioSourceMoving);

void AudioSourceMoving::Describe(engine::Type<AudioSourceMoving>& type) {
    type.Base<AudioSourceMotion>();
}

float AudioSourceMoving::TakeTravel() {
    const engine::Vec2 position = GetNode().Position2D();
    return engine::Distance(std::exchange(lastPosition, position), position);
}

}  // namespace Ruvek
