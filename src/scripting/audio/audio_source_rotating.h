#pragma once

#include "scripting/audio/audio_source_motion.h"

namespace Ruvek {

/// Sounds while its node turns. Speeds are in degrees a second.
class AudioSourceRotating : public AudioSourceMotion {
public:
    static void Describe(engine::Type<AudioSourceRotating>& type);

    AudioSourceRotating() : AudioSourceMotion(/*fadeout=*/1, /*minSpeed=*/0.1f, /*maxSpeed=*/5) {}

private:
    float TakeTravel() override;

    engine::Quat lastAngle;
};

}  // namespace Ruvek
