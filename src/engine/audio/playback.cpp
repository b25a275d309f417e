/*
 * Moves a clip's position by the clock and pitch, and makes or drops a device voice to match what
 * can be heard.
 */
#include "engine/audio/playback.h"

#include "engine/audio/openal/sound_device.h"
#include "engine/audio/sound_clip.h"

namespace engine {
namespace {

constexpr float kFaintestGain = 1e-4f;
constexpr float kLowestPitch = 1e-3f;

}  // namespace

Playback::Playback(Ref<SoundClip> clip, bool loop) : clip(clip), loop(loop) {}

void Playback::Advance(const VoiceSettings& settings, float seconds) {
    if (!clip) {
        ended = true;
        return voice.reset();
    }

    if (settings.gain > kFaintestGain && settings.pitch > kLowestPitch && SoundDevice::IsReady()) {
        // A new voice joins at the current position, so dropping one while faint or paused loses
        // no time. Once ended, none is made again.
        if (!voice && !ended) voice.emplace(*clip, static_cast<float>(position), loop);
        if (voice) voice->Update(settings);
    } else {
        voice.reset();
    }

    position += seconds * settings.pitch;
    // In a clip of 6 s, 6.5 wraps to 0.5, so a loop never ends.
    if (loop) position = std::fmod(position, clip->Length());
    ended = position >= clip->Length();
}

}  // namespace engine
