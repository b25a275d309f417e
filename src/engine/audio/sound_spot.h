#pragma once

#include <string_view>

#include "engine/audio/openal/voice.h"
#include "engine/math/vector.h"

namespace engine {

/// Where a sound comes from and how far it carries. Distances are measured in the picture's plane.
struct SoundSpot {
    static constexpr float kNearDistance = 4;
    static constexpr float kFarDistance = 12;

    /// How it reaches the hearing ear through a group of the mixer. Throws for an unknown group.
    VoiceSettings Heard(std::string_view group) const;

    Vec2 position;
    float blend = 1;
    float nearDistance = kNearDistance;
    float farDistance = kFarDistance;
};

}  // namespace engine
