/*
 * Drives all sound once a frame: emitters first, then sounds played at a point, then the loopback
 * mix. While suspended it returns at once, so positions stand still too.
 */
#include "engine/audio/sounds.h"

#include "engine/audio/openal/sound_device.h"
#include "engine/audio/sound_emitter.h"
#include "engine/audio/sound_mixer.h"
#include "engine/content/assets.h"

namespace engine::Sounds {
namespace {

struct PointSound {
    Playback playback;
    SoundSpot spot;
    std::string group;
    float volume;
};

Static<Ref<SoundMixer>> mixer;
Static<std::vector<PointSound>> pointSounds;
Static<bool> isSuspended;

}  // namespace

Ref<SoundMixer> Mixer() {
    if (!*mixer) mixer = Assets::Load<SoundMixer>(SoundMixer::kPath);
    return *mixer;
}

void PlayAt(Ref<SoundClip> clip, Vec2 position, std::string_view group, float volume) {
    // Looking the group up now makes an unknown name throw at the caller instead of in the frame
    // loop.
    if (clip) pointSounds->push_back({{clip, false}, {position}, Mixer()->FindGroup(group).name, Clamp01(volume)});
}

void SetSuspended(bool suspended) {
    isSuspended = suspended;
    SoundDevice::SetSuspended(suspended);
}

void Advance(float seconds) {
    if (*isSuspended) return;
    SoundEmitter::AdvanceAll(seconds);
    for (PointSound& sound : *pointSounds) {
        VoiceSettings settings = sound.spot.Heard(sound.group);
        settings.gain *= sound.volume;
        sound.playback.Advance(settings, seconds);
    }
    std::erase_if(*pointSounds, [](const PointSound& sound) { return sound.playback.IsSpent(); });
    // Comes last, so that the mix has this frame's voices and settings.
    SoundDevice::Render(seconds);
}

}  // namespace engine::Sounds
