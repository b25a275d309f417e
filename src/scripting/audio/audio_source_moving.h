#pragma once

#include "scripting/audio/audio_source_motion.h"

namespace Ruvek {

/// Sounds while its node moves. Speeds are in units a second.
class AudioSourceMoving : public AudioSourceMotion {
public:
    static void Describe(engine::Type<AudioSourceMoving>& type);

    AudioSourceMoving() : AudioSourceMotion(/*fadeout=*/10, /*minSpeed=*/0.01f, /*maxSpeed=*/1) {}

private:
    float TakeTravel() override;

    engine::Vec2 lastPosition;
};

}  // namespace Ruvek
