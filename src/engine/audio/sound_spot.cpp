/*
 * Combines the mixer's gain for a group with the distance and side of the hearing ear. Without an
 * ear, only the unplaced share of a sound is left.
 */
#include "engine/audio/sound_spot.h"

#include "engine/audio/ear.h"
#include "engine/audio/sound_mixer.h"
#include "engine/audio/sounds.h"

namespace engine {
namespace {

/// A sound in one ear alone is unpleasant on headphones.
constexpr float kWidestPan = 0.6f;

}  // namespace

VoiceSettings SoundSpot::Heard(std::string_view groupName) const {
    const SoundMixer& mixer = *Sounds::Mixer();
    const SoundMixer::Group& group = mixer.FindGroup(groupName);
    const float share = group.placed ? Clamp01(blend) : 0;

    float carried = 0;
    float side = 0;
    if (const Ref<Ear> ear = Ear::Hearing()) {
        const Vec2 offset = position - ear->GetNode().Position2D();
        const float distance = Length(offset);
        // With distances 4 and 12, a sound at 8 has nearness 0.5 and carries 0.25.
        const float nearness =
            distance < farDistance ? 1 - InverseLerp(nearDistance, farDistance, std::max(distance, nearDistance)) : 0;
        carried = nearness * nearness;
        // The lower bound of 1 avoids division by zero when `nearDistance` is 0.
        side = Clamp(offset.x / std::max(nearDistance, 1.f), -1, 1);
    }
    return {.gain = mixer.Gain(group) * Mix(1, carried, share), .pan = kWidestPan * side * share};
}

}  // namespace engine
