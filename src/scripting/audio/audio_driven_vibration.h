#pragma once

#include "engine/scene/component.h"

namespace engine {
class SoundEmitter;
}  // namespace engine

namespace Ruvek {

/// Holds the settings for shaking a pad in time with a sound. No device of this edition uses them.
class AudioDrivenVibration : public engine::Component {
public:
    static constexpr int kSampleCount = 64;

    static void Describe(engine::Type<AudioDrivenVibration>& type);

    void OnWake() override;

    float amplification = 1;
    float startAt = 0;
    engine::Ref<engine::SoundEmitter> source;
    std::array<float, kSampleCount> leftSamples{};
    std::array<float, kSampleCount> rightSamples{};
};

}  // namespace Ruvek
